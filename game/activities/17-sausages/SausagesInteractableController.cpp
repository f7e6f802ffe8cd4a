/*
 * Runs the feeding of the cat through the drag events of the sausages. At the start it gathers
 * them and listens for a pick-up on all of them; a pick-up swaps that for the move and release
 * events of the one sausage. The release either sends it gliding back or restarts the Chewing
 * routine, takes the sausage off sausageControllers and completes it, and both ways lead back to
 * listening. Chewing checks the same list at its end to decide whether the win is announced.
 */
#include "SausagesInteractableController.h"

#include <algorithm>

#include "CatController.h"
#include "SausageController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/sound/VolumeChanger.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void SausagesInteractableController::Awake() {
    RaycastInteractableController::Awake();
    // Without them the cat chews unseen, but it still chews and the last chewing still wins.
    library::BehaviourExtensions::Check(this, "mouth", static_cast<bool>(mouth),
                                        engine::LogLevel::Error);
    library::BehaviourExtensions::Check(this, "eyelids", static_cast<bool>(eyelids),
                                        engine::LogLevel::Error);
}

void SausagesInteractableController::OnStartGame() {
    // Must come before the clear: sausages from an earlier start could not be reached afterwards
    // to unsubscribe.
    ListenForDragStart(false);
    sausageControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* sausage = dynamic_cast<SausageController*>(interactable))
            sausageControllers.emplace_back(sausage);
    }
    ListenForDragStart(true);
}

void SausagesInteractableController::OnDestroy() {
    ListenForDragStart(false);
    // A drag may be under way, and which sausage it moves is not stored, so both drag events are
    // dropped on all that are left.
    for (const auto& sausage : sausageControllers) {
        if (!sausage) continue;
        sausage->Dragging.Unsubscribe(this, &SausagesInteractableController::OnSausageDragging);
        sausage->DragEnded.Unsubscribe(this, &SausagesInteractableController::OnSausageEndDrag);
    }
}

// Unsubscribing first, even when listen is true, keeps one subscription per sausage however often
// this is called.
void SausagesInteractableController::ListenForDragStart(bool listen) {
    std::erase_if(sausageControllers, [](const auto& sausage) { return !sausage; });
    for (const auto& sausage : sausageControllers) {
        sausage->DragStarted.Unsubscribe(this, &SausagesInteractableController::OnSausageStartDrag);
        if (listen)
            sausage->DragStarted.Subscribe(this,
                                           &SausagesInteractableController::OnSausageStartDrag);
    }
}

void SausagesInteractableController::OnSausageStartDrag(SausageController* sausage) {
    ListenForDragStart(false);
    sausage->Dragging.Subscribe(this, &SausagesInteractableController::OnSausageDragging);
    sausage->DragEnded.Subscribe(this, &SausagesInteractableController::OnSausageEndDrag);
    if (newParent) sausage->GetTransform()->SetParent(newParent.Get(), true);
    if (AnimationPlayer) AnimationPlayer->ResetTimer();
}

void SausagesInteractableController::OnSausageDragging(SausageController* sausage,
                                                       glm::vec3 position) {
    sausage->Move(position);
}

void SausagesInteractableController::OnSausageEndDrag(SausageController* sausage,
                                                      glm::vec3 position) {
    sausage->Dragging.Unsubscribe(this, &SausagesInteractableController::OnSausageDragging);
    sausage->DragEnded.Unsubscribe(this, &SausagesInteractableController::OnSausageEndDrag);
    if (parent) sausage->GetTransform()->SetParent(parent.Get(), true);
    if (!CatAt(position)) {
        engine::Ref<SausagesInteractableController> self(this);
        // Listening resumes only in this callback, so no pick-up is acted on during the glide even
        // if inputEvents is null. The Ref covers a controller that is gone by then.
        sausage->Return(inputEvents, [self] {
            if (self) self->ListenForDragStart(true);
        });
        return;
    }
    // A sausage fed while the cat chews starts the chewing over.
    StopRoutine(chewingRoutine_);
    // The stopped run never reaches its win check. If the last sausage lands 0.6 s into a chewing,
    // the win comes 1.5 s after that landing, not 0.9 s.
    chewingRoutine_ = StartRoutine(Chewing());
    // Chewing is already started but reads the list only after its waits, so the sausage is off it
    // in time.
    std::erase_if(sausageControllers, [sausage](const auto& s) { return s.Get() == sausage; });
    sausage->Complete();
    ListenForDragStart(true);
}

CatController* SausagesInteractableController::CatAt(const glm::vec3& position) {
    for (IInteractable* hit : GetInteractables(position)) {
        engine::GameObject* object = hit->SceneObjectComponent();
        if (auto* cat = object ? object->GetComponent<CatController>() : nullptr) return cat;
    }
    return nullptr;
}

// Takes 3 cycles of two 0.25 s waits, 1.5 s in all. A restart may find the mouth open and the
// eyelids shown; the first steps set both again.
engine::Routine SausagesInteractableController::Chewing() {
    chewing_ = true;
    if (catEat) catEat->Play();
    Show(eyelids, true);
    for (int i = 0; i < CHEWING_COUNT; ++i) {
        Show(mouth, true);
        co_await engine::Seconds(CHEWING_DELAY);
        Show(mouth, false);
        co_await engine::Seconds(CHEWING_DELAY);
    }
    Show(eyelids, false);
    if (catEat) catEat->Stop();
    chewing_ = false;
    if (sausageControllers.empty()) winAnimationFinished.Raise();
}

void SausagesInteractableController::OnPlayFinishAnimation() {
    if (auto* volume = GetComponent<VolumeChanger>()) volume->ReturnMusicVolume();
}

void SausagesInteractableController::Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}

}  // namespace game
