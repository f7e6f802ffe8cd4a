/*
 * Runs one catch from the cast to the hand-over. CatchFish turns the line towards the fish and
 * starts MoveToFish, which lengthens the line until the hook touches that fish and hangs the fish
 * on it. MoveBack then shortens the line to its rest size, after which the boat receives the fish
 * and the caller's callback runs. The routines share targetFish, hooked_ and the hook
 * subscription, so they serve one catch at a time.
 */
#include "RodController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "Boat.h"
#include "FishController.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/scene/ColliderTrigger2D.h"

namespace game {

void RodController::Awake() {
    library::BehaviourExtensions::Check(this, "hook", static_cast<bool>(hook),
                                        engine::LogLevel::Error);
    library::BehaviourExtensions::Check(this, "boat", static_cast<bool>(boat),
                                        engine::LogLevel::Error);
    // The size at this moment becomes the rest size to which MoveBack returns.
    if (engine::RectTransform* line = Line()) defaultSize = line->Size();
}

void RodController::OnDestroy() { StopListeningToTheHook(); }

engine::RectTransform* RodController::Line() const {
    return dynamic_cast<engine::RectTransform*>(GetTransform());
}

void RodController::CatchFish(FishController* fish, std::function<void()> onCompleted) {
    onFishCatched = std::move(onCompleted);
    targetFish = fish;
    if (!fish) {
        engine::Log::Error("RodController: invalid value of the input fish!");
        return;
    }
    const glm::vec3 fromFish = GetTransform()->Position() - fish->GetTransform()->Position();
    const float length = glm::length(glm::vec2(fromFish));
    // The angle between the way from the fish up to the rod and straight down.
    const float cosine = length > 0.0f ? -fromFish.y / length : -1.0f;
    // Rounding can push the cosine slightly past 1 or -1, where acos has no result, hence the
    // clamp. Example: a fish 300 to the left and 300 below gives -0.707 and a = 135, so the line
    // turns by -45 degrees, down to the left.
    const float a = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    const bool fishOnTheLeft = GetTransform()->Position().x > fish->GetTransform()->Position().x;
    GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, fishOnTheLeft ? -(180.0f - a) : 180.0f - a});
    _moveToFishRoutine = StartRoutine(MoveToFish());
}

void RodController::PlayBaitSoundLater(library::SoundEffect* bait) {
    engine::Ref<library::SoundEffect> sound(bait);
    library::BehaviourExtensions::DelayedCall(this, static_cast<float>(SPLASH_DELAY), [sound] {
        library::BehaviourExtensions::PlayEffect(nullptr, sound.Get());
    });
}

void RodController::OnHookTouched(engine::GameObject* other) {
    // Other fish that the hook brushes on its way are ignored.
    if (targetFish && other == targetFish->GetGameObject()) hooked_ = true;
}

void RodController::StopListeningToTheHook() {
    // A token of 0 stands for no subscription, so this may be called repeatedly.
    if (hook && hookToken_ != 0) hook->TriggerEnter.Unsubscribe(hookToken_);
    hookToken_ = 0;
}

engine::Routine RodController::MoveToFish() {
    library::BehaviourExtensions::PlayEffect(this, ropeOut.Get());
    PlayBaitSoundLater(baitIn.Get());
    hooked_ = false;
    StopListeningToTheHook();
    if (hook) {
        hookToken_ = hook->TriggerEnter.Subscribe(
            [this](engine::GameObject* other) { OnHookTouched(other); });
    }
    engine::RectTransform* line = Line();
    while (!hooked_) {
        co_await engine::NextFixedStep();
        // The touch can arrive during the wait, so hooked_ is checked again to keep the line from
        // growing one step too far.
        if (!hooked_ && line) line->SetSize(line->Size() + glm::vec2{0.0f, speed});
    }
    FishController* fish = targetFish.Get();
    if (fish && hook) {
        engine::Transform* fishTransform = fish->GetTransform();
        auto* box = fish->GetComponent<engine::BoxCollider2D>();
        fishTransform->SetParent(hook->GetTransform(), false);
        // Hangs the fish half its collider's height below the hook's origin: a collider 140 high
        // gives -70.
        fishTransform->SetLocalPosition({0.0f, box ? -0.5f * box->size.y : 0.0f, 0.0f});
        fishTransform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Also undoes the mirroring of a fish that was swimming to the left.
        fishTransform->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    StopListeningToTheHook();
    library::BehaviourExtensions::StopEffect(this, ropeOut.Get());
    engine::Ref<FishController> caught(fish);
    StartRoutine(MoveBack([this, caught] {
        StopRoutine(_moveToFishRoutine);
        // The boat only starts the drop here, so the callback below runs while the fish is still
        // falling.
        if (boat) boat->PutFish(caught.Get());
        if (onFishCatched) {
            // The callback may start the next catch, which sets a new one.
            std::function<void()> done = std::move(onFishCatched);
            onFishCatched = nullptr;
            done();
        }
    }));
}

engine::Routine RodController::MoveBack(std::function<void()> onFinished) {
    library::BehaviourExtensions::PlayEffect(this, ropeIn.Get());
    PlayBaitSoundLater(baitOut.Get());
    engine::RectTransform* line = Line();
    while (line && line->Size().y > defaultSize.y) {
        co_await engine::NextFixedStep();
        line->SetSize(line->Size() - glm::vec2{0.0f, speed});
    }
    // The last step may overshoot: from 400 to a rest length of 120 at about 4.29 per step takes
    // 66 steps and ends slightly short, so the exact size is set.
    if (line) line->SetSize(defaultSize);
    // Straightened before onFinished, because the boat takes the fish over as it hangs and a
    // tilted line would leave it tilted.
    GetTransform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    library::BehaviourExtensions::StopEffect(this, ropeIn.Get());
    if (onFinished) onFinished();
}

}  // namespace game
