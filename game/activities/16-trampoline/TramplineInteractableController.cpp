/*
 * Keeps the melons coming: each launch ends in a contact with the ground or the right sensor, and
 * the handler of that contact launches the next one through MoveMelon. A contact with the
 * trampoline only sends the flying melon on a new arc. When all melons are broken, launchWhenReady
 * carries the pending launch over to the next ReadyToUse event. OnStopGame sets gameFinished,
 * after which MoveMelon launches nothing.
 */
#include "TramplineInteractableController.h"

#include "LowerPanelChecker.h"
#include "RightPanelChecker.h"
#include "TramplineController.h"
#include "WaterMelonController.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/OptionsProvider.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/EngineTools.h"
#include "library/utility/CollectionExtensions.h"
#include "library/utility/RandomGenerator.h"

namespace game {
namespace {
// The ends may come in either order: from 200 to 50, a draw of 0.5 gives 125.
float Between(float a, float b) {
    return a + static_cast<float>(library::RandomGenerator::Shared().NextDouble()) * (b - a);
}
}  // namespace

void TramplineInteractableController::Awake() {
    // Read at creation: the tutorial player marks the activity as shown before the game starts.
    const int activity =
        library::EngineTools::GetSceneIdByName(GetGameObject()->GetScene()->Name());
    OptionsProvider* options = ApplicationRoot::AppOptions();
    // Without options this counts as a first play, so the longer start delay is used.
    tutorialShownBefore = options && options->GetActTutorialShowed(activity);
}

void TramplineInteractableController::OnStartGame() {
    gameFinished = false;
    launchWhenReady = false;
    // Needs the interactables, and sets the melons out before the first launch can pick one.
    SetSpawnPositions();
    waterMelonControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* melon = dynamic_cast<WaterMelonController*>(interactable))
            waterMelonControllers.emplace_back(melon);
    }
    Subscribe();
    // A countdown left from an earlier start would otherwise bring a second launch.
    StopRoutine(DelayedStartRoutine);
    _startDelay = tutorialShownBefore ? StartDelayPlayedBefore : StartDelayFirstPlay;
    DelayedStartRoutine = StartRoutine(DelayedStart(_startDelay));
}

void TramplineInteractableController::Subscribe() {
    for (const auto& melon : waterMelonControllers) {
        melon->ReadyToUse.Subscribe(this, &TramplineInteractableController::OnWaterMelonReadyToUse);
    }
    if (tramplineController) {
        engine::Ref<TramplineInteractableController> self(this);
        // The trampoline keeps this function, so it holds a Ref that is tested at each drag
        // instead of a bare this.
        tramplineController->OnDraggedAction = [self] {
            if (self) self->OnDraggedAction();
        };
        tramplineController->MelonTriggered.Subscribe(
            this, &TramplineInteractableController::OnMelonInteractWithTrapmline);
    }
    if (lowerPanelChecker)
        lowerPanelChecker->MelonTriggered.Subscribe(this,
                                                    &TramplineInteractableController::OnMelonFall);
    if (rightPanelChecker)
        rightPanelChecker->MelonTriggered.Subscribe(this,
                                                    &TramplineInteractableController::OnMelonAway);
}

void TramplineInteractableController::Unsubscribe() {
    if (tramplineController) {
        tramplineController->MelonTriggered.Unsubscribe(
            this, &TramplineInteractableController::OnMelonInteractWithTrapmline);
    }
    if (lowerPanelChecker) {
        lowerPanelChecker->MelonTriggered.Unsubscribe(
            this, &TramplineInteractableController::OnMelonFall);
    }
    if (rightPanelChecker) {
        rightPanelChecker->MelonTriggered.Unsubscribe(
            this, &TramplineInteractableController::OnMelonAway);
    }
}

engine::Routine TramplineInteractableController::DelayedStart(int delay) {
    co_await engine::Seconds(delay);
    MoveMelon();
}

// Without a picture the width is 0, and the launch points then lie right on the canvas edge.
float TramplineInteractableController::MelonWidth() const {
    return firstWatermelon ? firstWatermelon->GetRectTransform()->Size().x : 0.0f;
}

void TramplineInteractableController::SetSpawnPositions() {
    if (!canvasRect) {
        engine::Log::Error("TramplineInteractableController: 'canvasRect' is not set");
        return;
    }
    // Local x is taken as 0 at the middle of the canvas. With a canvas 1920 wide and a melon 150
    // wide, the launch points go to -960 - 150 = -1110.
    const glm::vec2 canvas = canvasRect->Size();
    const float leftEdge = -canvas.x * 0.5f;
    const float rightEdge = canvas.x * 0.5f;
    const float width = MelonWidth();
    for (const auto& point : {firstSpawnPoint, lastSpawnPoint}) {
        if (!point) continue;
        glm::vec3 local = point->LocalPosition();
        local.x = leftEdge - width;
        point->SetLocalPosition(local);
    }
    if (rightPanelChecker) {
        engine::Transform* sensor = rightPanelChecker->GetTransform();
        glm::vec3 local = sensor->LocalPosition();
        local.x = width + rightEdge;
        // Half the collider is added so that its near side, not its middle, is one melon width
        // past the edge: 960 + 150 + 50 = 1160 for a collider 100 wide on a 1920 canvas.
        if (rightPanelCollider) local.x += rightPanelCollider->size.x * 0.5f;
        sensor->SetLocalPosition(local);
    }
    const glm::vec3 container =
        watermelonContainer ? watermelonContainer->LocalPosition() : glm::vec3(0.0f);
    for (IInteractable* interactable : interactables) {
        engine::GameObject* object = interactable ? interactable->SceneObjectComponent() : nullptr;
        if (!object) continue;
        const glm::vec3 local = object->GetTransform()->LocalPosition();
        // The edge is measured in the space around the container, while a melon's local position
        // counts from the container itself. With the container at x 40, a place at -1110 becomes
        // -1150.
        object->GetTransform()->SetLocalPosition(glm::vec3(leftEdge - width, local.y, local.z) -
                                                 container);
        // Prepare brings a melon back to its remembered place, so the place has to be recorded
        // again after this shift.
        if (auto* melon = dynamic_cast<WaterMelonController*>(interactable))
            melon->RememberStartPosition();
    }
}

void TramplineInteractableController::MoveMelon() {
    if (waterMelonControllers.empty() || gameFinished) return;
    // Ready covers melons that wait and those that went out on the right; only broken ones are
    // left out.
    std::vector<WaterMelonController*> ready;
    for (const auto& melon : waterMelonControllers) {
        if (melon && melon->Ready()) ready.push_back(melon.Get());
    }
    if (ready.empty()) {
        // Every melon is broken: the first one back is launched.
        launchWhenReady = true;
        return;
    }
    launchWhenReady = false;
    if (!firstSpawnPoint || !lastSpawnPoint || !firstLowerPoint || !lastLowerPoint) {
        engine::Log::Error(
            "TramplineInteractableController: the spawn and landing points are not set");
        return;
    }
    WaterMelonController* melon = library::CollectionExtensions::Random(ready);
    const glm::vec3 spawn = firstSpawnPoint->Position();
    const float height = Between(spawn.y, lastSpawnPoint->Position().y);
    // Must come before Move, which takes the current position as the start of the arc. All points
    // here are world positions, as Move expects.
    melon->GetTransform()->SetPosition({spawn.x, height, spawn.z});
    const glm::vec3 lower = firstLowerPoint->Position();
    const float landing = Between(lower.x, lastLowerPoint->Position().x);
    melon->Move({landing, lower.y, lower.z});
    melon->BrokenType = BrokenType;
    // The looks alternate by launch, not by break: the first launched melon gets false, the next
    // true, and a bounce leaves the look as it is.
    BrokenType = !BrokenType;
}

void TramplineInteractableController::OnMelonInteractWithTrapmline(WaterMelonController* melon) {
    // A broken melon is out of play, even when the trampoline slides into it.
    if (!melon->Ready()) return;
    // Aims at the middle of the right sensor, so that the new arc ends in the contact that leads
    // to OnMelonAway. Move drops the rest of the falling arc.
    if (rightPanelChecker) melon->Move(rightPanelChecker->GetTransform()->Position());
    if (watermelonJump) watermelonJump->Play();
    StartRoutine(Trampolining());
}

engine::Routine TramplineInteractableController::Trampolining() {
    if (!trampolineDown) co_return;
    trampolineDown->SetEnabled(true);
    co_await engine::Seconds(PressedSeconds);
    // Tested again, as the picture may have gone during the wait.
    if (trampolineDown) trampolineDown->SetEnabled(false);
}

void TramplineInteractableController::OnMelonAway(WaterMelonController* melon) {
    // Complete hides the melon and must run before MoveMelon, which may pick this same melon and
    // show it again. In the other order the melon just launched would be hidden.
    melon->Complete();
    MoveMelon();
}

void TramplineInteractableController::OnMelonFall(WaterMelonController* melon) {
    if (!melon->Ready()) return;
    // Broke clears the melon's ready flag, so the MoveMelon call below cannot choose it. The check
    // above keeps a second ground contact from breaking it twice and launching an extra melon.
    melon->Broke();
    if (watermelonCrack) watermelonCrack->Play();
    MoveMelon();
}

void TramplineInteractableController::OnWaterMelonReadyToUse(WaterMelonController* melon) {
    // Put back at its waiting place first: after MoveMelon, this would pull a melon just launched
    // out of its flight path. The melon already counts as ready when the event arrives, so
    // MoveMelon can find it.
    melon->Prepare();
    if (launchWhenReady) MoveMelon();
}

// Runs at one drag only, since it clears its own callback at the end; the next Subscribe sets it
// again.
void TramplineInteractableController::OnDraggedAction() {
    if (AnimationPlayer) {
        AnimationPlayer->ResetTimer();
        AnimationPlayer->FinishAnimation();
    }
    if (tramplineController) tramplineController->OnDraggedAction = nullptr;
}

void TramplineInteractableController::OnStopGame() {
    gameFinished = true;
    launchWhenReady = false;
    // From here on a melon still in the air can touch the sensors without being counted, broken or
    // followed by another.
    Unsubscribe();
    if (tramplineController) tramplineController->MoveRestriction = true;
    // Also ends a start countdown that has not run out yet.
    StopAllRoutines();
}

}  // namespace game
