#pragma once

#include <chrono>
#include <functional>

#include "framework/hints/HandHintBase.h"

namespace framework {

// A hand that presses on an object, drags it to the target and lets go; the object may then
// slide back to where it was.
class DragHandHint : public HandHintBase {
public:
    // Dragged along with the hand, when set.
    engine::Ref<engine::Transform> ObjectToMove;
    float MovingTimeSeconds = 0.0f;
    engine::Ref<engine::Transform> TargetObject;
    glm::vec2 TargetPosition{0.0f};
    float MovingBackTimeSeconds = 0.0f;
    bool NeedMoveObjectBack = true;
    // Where the hand grips the object: added to the hand's position only.
    glm::vec2 AttachPointOffset{0.0f};
    std::function<void()> Unpressed;
    std::function<void()> Onpressed;
    std::function<void()> Stopped;

    void Init(glm::vec2 from, glm::vec2 to, std::chrono::duration<double> movingTime,
              engine::Transform* objectToMove, bool needMoveBack,
              std::chrono::duration<double> movingBackTime, glm::vec2 attachPointOffset,
              bool isLocalPosition);
    void Init(glm::vec2 from, glm::vec2 to, std::chrono::duration<double> movingTime,
              engine::Transform* objectToMove, bool needMoveBack,
              std::chrono::duration<double> movingBackTime, bool isLocalPosition);
    // No move back.
    void Init(glm::vec2 from, glm::vec2 to, std::chrono::duration<double> movingTime,
              engine::Transform* objectToMove, bool isLocalPosition);
    void Play() override;
    void Stop() override;

    // Clip events: the finger has pressed, the finger lifts, the lift has ended.
    void Taken();
    void VisualUnpressed();
    void UnpressFinished();

protected:
    virtual void OnPressed();
    virtual void OnUnpressed();
    virtual void OnStopped();

    void Awake() override;
    void Update() override;

private:
    void UpdateTargetPosition();
    void MoveObjectBack();

    engine::Ref<engine::Transform> _targetObject;
    engine::Ref<Storyboard> _movingStoryboard;
};

}  // namespace framework
