/*
 * Takes one chicken from its idle loop through dragging to the cage. Start records the home
 * position and schedules the first animation; the drag methods move the chicken and raise events,
 * and whoever listens decides between Return and Complete. Once Complete sets inCage_, the drag
 * methods do nothing.
 */
#include "ChickenController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "library/effects/SoundEffect.h"
#include "library/effects/SpriteAnimator.h"
#include "library/utility/RandomGenerator.h"

namespace game {

void ChickenController::Start() {
    _startPosition = CachedTransform()->Position();
    // From 0.01 to 2.99 seconds, so the chickens do not move in step.
    const int hundredths = library::RandomGenerator::Shared().Next(MaxStartDelayHundredths) + 1;
    startDelay_ = static_cast<float>(hundredths) / 100.0f;
    StartRoutine(DelayedPlayAnimation(startDelay_));
}

engine::Routine ChickenController::DelayedPlayAnimation(float time) {
    co_await engine::Seconds(time);
    PlayAnimation();
}

void ChickenController::PlayAnimation() {
    if (auto* animator = GetComponent<library::SpriteAnimator>())
        animator->PlayAnimation([this] { PlayAnimation(); });
}

void ChickenController::StopAnimation() {
    if (auto* animator = GetComponent<library::SpriteAnimator>()) animator->StopAnimation();
    if (auto* image = GetComponent<engine::Image>(); image && defaultSprite)
        image->sprite = defaultSprite;
}

void ChickenController::StartDrag() {
    if (inCage_) return;
    // Cancels a delayed start still waiting, which would otherwise set the idle animation going in
    // the middle of the drag.
    StopAllRoutines();
    StopAnimation();
    DragStarted.Raise();
}

void ChickenController::Drag(const engine::PointerEventData& eventData) {
    if (inCage_) return;
    CachedTransform()->SetPosition(glm::vec3(eventData.position, 0.0f));
}

void ChickenController::EndDrag(const engine::PointerEventData& eventData) {
    if (inCage_) return;
    // Moves to the release point first, so listeners of DragFinished read the final position.
    Drag(eventData);
    DragFinished.Raise(this);
}

void ChickenController::Return(engine::EventSystem* eventSystem) {
    std::function<void()> arrived = [] {};
    if (eventSystem) {
        engine::EventSystem::SetEnabled(false);
        // Touches stay off until this callback runs, so whoever handles NeedToReturn must call it
        // even if the glide is cut short.
        arrived = [] { engine::EventSystem::SetEnabled(true); };
    }
    NeedToReturn.Raise(_startPosition, arrived);
}

void ChickenController::Complete() {
    inCage_ = true;
    if (birdPlace) birdPlace->Play();
    completed_.Raise();
}

}  // namespace game
