#pragma once

#include <chrono>

#include "framework/hints/HandHintBase.h"

namespace framework {

// A hand that appears at the start, glides to the target and taps it.
class TapHandHint : public HandHintBase {
public:
    float MovingTimeSeconds = 0.0f;
    // When set, the target is taken from its world position.
    engine::Ref<engine::Transform> TargetObject;
    glm::vec2 TargetPosition{0.0f};

    void Init(glm::vec2 from, glm::vec2 to, std::chrono::duration<double> movingTime,
              bool isLocalPosition);
    void Play() override;
    // Leaves the hand where it is, resting.
    void Stop() override;

    // Clip events: the end of the appearance, the end of the taps.
    void Appeared();
    void Finished();

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateTargetPosition();

    engine::Ref<engine::Transform> _targetObject;
    engine::Ref<Storyboard> _moveStoryboard;
};

}  // namespace framework
