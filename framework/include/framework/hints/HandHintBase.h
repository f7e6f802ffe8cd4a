#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "framework/animation/Storyboard.h"

namespace framework {

// An animated hand that shows a gesture. The hint sits on a child of the object it moves: its
// own transform stays put inside that parent, and the code moves the parent while the state
// machine's clips animate the hand itself and call back at their key frames.
class HandHintBase : public engine::MonoBehaviour {
public:
    // The hand's state machine: the first found on this object or below it.
    engine::Ref<engine::Animator> StateMachine;
    // When set, the start is taken from its world position.
    engine::Ref<engine::Transform> InitObject;
    glm::vec2 InitPosition{0.0f};
    // Positions are local to the moved object's parent instead of world positions.
    bool IsLocalPosition = false;

    bool IsAnimating() const { return isAnimating_; }

    virtual void Play() = 0;
    virtual void Stop() = 0;

    void Init(glm::vec2 from, bool isLocalPosition);
    // Takes InitObject's world position into InitPosition, when it is set.
    void UpdateInitPosition();
    // Puts `target` at `value`, locally or in the world as IsLocalPosition says.
    void UpdatePosition(engine::Transform* target, glm::vec2 value) const;

protected:
    void Awake() override;
    // Re-reads an object's position only when a new one has been assigned.
    void Update() override;
    void OnDisable() override;

    // The object the hint moves.
    engine::Transform* Moved() const;
    // Adds a storyboard on this object moving a point from `from` to `to` over `seconds`,
    // `tick` receiving each value, `done` called on completion; a running one (in `running`)
    // is stopped first.
    void Move(engine::Ref<Storyboard>& running, glm::vec2 from, glm::vec2 to, float seconds,
              std::function<void(glm::vec2)> tick, std::function<void()> done);
    static void StopMove(engine::Ref<Storyboard>& running);
    // Binds a clip event of the state machine to a handler of this hint.
    template <class T>
    void OnClipEvent(const char* name, void (T::*handler)()) {
        if (engine::Animator* animator = StateMachine.Get()) {
            animator->AddEventHandler(name, static_cast<T*>(this), handler);
        }
    }
    void PlayState(const char* state) const;

    bool isAnimating_ = false;

private:
    engine::Ref<engine::Transform> _initObject;
};

}  // namespace framework
