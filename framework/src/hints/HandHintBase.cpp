/*
 * Holds what the hand hints share: the start point, the animator and one way to run a move on a
 * storyboard. Derived hints call Move with a reference to their own storyboard field, which Move
 * and StopMove keep up to date.
 */
#include "framework/hints/HandHintBase.h"

#include <chrono>
#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/animation/VectorAnimation.h"

namespace framework {

void HandHintBase::Awake() { StateMachine = GetComponentInChildren<engine::Animator>(true); }

void HandHintBase::Init(glm::vec2 from, bool isLocalPosition) {
    isAnimating_ = false;
    InitPosition = from;
    IsLocalPosition = isLocalPosition;
}

void HandHintBase::UpdateInitPosition() {
    engine::Transform* object = InitObject.Get();
    if (!object) return;
    glm::vec3 at = object->Position();
    InitPosition = {at.x, at.y};
    _initObject = object;
}

void HandHintBase::UpdatePosition(engine::Transform* target, glm::vec2 value) const {
    if (!target) return;
    if (IsLocalPosition) {
        target->SetLocalPosition({value.x, value.y, 0.0f});
    } else {
        target->SetPosition({value.x, value.y, 0.0f});
    }
}

void HandHintBase::Update() {
    if (InitObject.Get() != _initObject.Get()) UpdateInitPosition();
}

// A disabled hint gets no further clip events to end its play, so Stop has to clear isAnimating_.
void HandHintBase::OnDisable() { Stop(); }

// Positions go to the parent, which leaves the hint's own rotation and scale free for other uses,
// such as the direction of a swipe.
engine::Transform* HandHintBase::Moved() const { return GetTransform()->Parent(); }

void HandHintBase::Move(engine::Ref<Storyboard>& running, glm::vec2 from, glm::vec2 to,
                        float seconds, std::function<void(glm::vec2)> tick,
                        std::function<void()> done) {
    StopMove(running);
    auto move = std::make_shared<Vector2Animation>();
    move->From = from;
    move->To = to;
    // Zero, negative and NaN times all become 0.
    move->Duration = std::chrono::duration<double>(seconds > 0.0f ? seconds : 0.0f);
    move->Tick.Subscribe(std::move(tick));
    auto* storyboard = GetGameObject()->AddComponent<Storyboard>();
    storyboard->Children = {move};
    // Calling an empty std::function throws, so a null done is not subscribed.
    if (done) storyboard->Completed.Subscribe([done](Storyboard*) { done(); });
    // Stored before Begin, so that a callback which clears or replaces the field during Begin is
    // not overwritten afterwards.
    running = storyboard;
    storyboard->Begin();
}

void HandHintBase::StopMove(engine::Ref<Storyboard>& running) {
    if (Storyboard* storyboard = running.Get()) storyboard->Stop();
    running = nullptr;
}

void HandHintBase::PlayState(const char* state) const {
    if (engine::Animator* animator = StateMachine.Get()) animator->Play(state);
}

}  // namespace framework
