/*
 * Shows a hand that hints at an object to tap or drag, once after a start delay and again after
 * idle time. Start and InitMainTutorial start the routines StartDelay and IdleTimer, which both
 * lead to StartTutorial; that picks a target, LoadHand creates the hand and PlaceHand shows it a
 * physics step later. _iterator counts idle seconds and, when set to _idleTimeMax, also tells
 * StartDelay that the hints are over. The callbacks set on inventory items start the count over
 * through ResetTimer or end it through FinishAnimation.
 */
#include "game/tutorial/AnimationPlayer.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/inventory/InventoryViewer.h"
#include "game/inventory/ItemViewer.h"
#include "game/tutorial/TutorialController.h"
#include "library/scene/EngineTools.h"

namespace game {
namespace {

const engine::Prefab* HandTemplate(TutorialAction action) {
    auto* application = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
    if (!application) return nullptr;
    switch (action) {
        case TutorialAction::Tap: return &application->TapAnimationTemplate;
        case TutorialAction::Drag: return &application->DragAnimationTemplate;
        case TutorialAction::DragRight: return &application->DragRightAnimationTemplate;
    }
    return nullptr;
}

bool IsInventoryType(TutorialType type) {
    return type == TutorialType::InventoryByPositionX || type == TutorialType::InventoryByTargetId;
}

}  // namespace

AnimationPlayer* AnimationPlayer::AddForStrip(engine::GameObject* root,
                                              game::InventoryViewer* strip,
                                              game::TutorialAction action) {
    auto* player = root->AddComponent<AnimationPlayer>();
    player->InventoryViewer = strip;
    player->TutorialType = game::TutorialType::InventoryByPositionX;
    player->DefaultTutorialAction = action;
    return player;
}

TutorialController* AnimationPlayer::Hand() const { return _tapAnimationInstance.Get(); }

void AnimationPlayer::Start() {
    const int activity =
        library::EngineTools::GetSceneIdByName(GetGameObject()->GetScene()->Name());
    OptionsProvider* options = ApplicationRoot::AppOptions();
    if (!options || options->GetActTutorialShowed(activity)) return;
    InitStartTutorial();
    // Marked at once: leaving before the hint has been seen does not bring it back.
    options->SetActTutorialShowed(activity, true);
}

void AnimationPlayer::OnDisable() { FinishAnimation(); }

// _timerLunched has to be true before IdleTimer starts, since the routine ends at once when it
// finds it false.
void AnimationPlayer::InitMainTutorial() {
    Stop(_animationTimerRoutine);
    // Always restarted: a second call (an activity starting its next phase) must not leave
    // the count stopped.
    _timerLunched = true;
    _animationTimerRoutine = StartRoutine(IdleTimer());
    SetInteractables();
    _iterator = 0;
}

void AnimationPlayer::InitStartTutorial() {
    Stop(_animationStartRoutine);
    SetInteractables();
    _animationStartRoutine = StartRoutine(StartDelay());
}

// Starts the idle count over but leaves the timer running, so the hint can come back after another
// full idle time. If _idleTimeMax were 5, a press after 3 counts would mean 5 more, not 2.
void AnimationPlayer::ResetTimer() {
    _iterator = 0;
    // A hand still waiting to be placed must not appear after this.
    Stop(_handLoadingRoutine);
    if (TutorialController* hand = Hand()) hand->Hide();
}

// Stops the idle hints and takes the callbacks off the items; hiding a visible hand is the work of
// ResetTimer. A start delay still running is not stopped here: it finds _iterator at _idleTimeMax
// and ends without a hint. InitMainTutorial can start the idle hints again.
void AnimationPlayer::FinishAnimation() {
    _timerLunched = false;
    _iterator = _idleTimeMax;
    for (ItemViewer* view : ItemViewers()) {
        view->OnPressAction = nullptr;
        view->OnItemDisable = nullptr;
    }
    Stop(_animationTimerRoutine);
    if (SecondAnimation) _showSecondAnimation = true;
}

void AnimationPlayer::OnTargetCompleted() { ResetTimer(); }

std::vector<ItemViewer*> AnimationPlayer::ItemViewers() const {
    if (!InventoryViewer) return {};
    // In the strip and taken out of it alike, in the order of the hierarchy.
    return InventoryViewer->GetGameObject()->GetComponentsInChildren<ItemViewer>(true);
}

void AnimationPlayer::SetInteractables() {
    // The callbacks hold a Ref and test it before the call, in case an item outlives this player.
    engine::Ref<AnimationPlayer> self(this);
    for (ItemViewer* view : ItemViewers()) {
        view->OnPressAction = [self] {
            if (self) self->OnTargetCompleted();
        };
        view->OnItemDisable = [self] {
            if (self) self->FinishAnimation();
        };
    }
}

void AnimationPlayer::Stop(engine::RoutineHandle& routine) {
    if (routine) StopRoutine(routine);
    routine = {};
}

engine::Routine AnimationPlayer::StartDelay() {
    co_await engine::Seconds(FirstHintDelay);
    _animationStartRoutine = {};
    // Stopped meanwhile: the first completed object came first.
    if (_iterator != _idleTimeMax) StartTutorial();
}

engine::Routine AnimationPlayer::IdleTimer() {
    if (!_timerLunched) co_return;
    _iterator = 0;
    while (true) {
        co_await engine::Seconds(_timerLunched ? 1.0 : 0.0);
        // Read anew: a ResetTimer meanwhile starts the count over.
        ++_iterator;
        if (_iterator < _idleTimeMax) continue;
        if (_timerLunched) StartTutorial();
        _iterator = 0;
        // StartTutorial can call FinishAnimation, which clears _timerLunched; the loop then has to
        // end rather than go on with waits of 0 seconds.
        if (!_timerLunched) co_return;
    }
}

// A target is chosen and a hand loaded when there is no hand yet, when the target is gone or when
// the second animation is due. A completed target ends the hints, and otherwise the same hand is
// placed again at the target's present position. If no target is found, the next hint looks again.
void AnimationPlayer::StartTutorial() {
    if (!Hand() || _showSecondAnimation || !TutorialTarget) {
        TutorialTarget = GetTargetObject();
        if (TutorialTarget) LoadHand(*TutorialTarget);
    } else if (TutorialTarget->Completed) {
        ResetTimer();
        FinishAnimation();
    } else {
        PlaceHand();
    }
    // Cleared after the choice of target, because GetTargetObject reads it to advance TargetId;
    // left set, it would move on by one more target at the next hint.
    if (_showSecondAnimation && SecondAnimation) _showSecondAnimation = false;
}

game::TutorialTarget* AnimationPlayer::TargetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(TutorialTargets.size())) {
        engine::Log::Error("AnimationPlayer on '{0}': target {1} is not one of its {2} targets",
                           GetGameObject()->Name(), index, TutorialTargets.size());
        return nullptr;
    }
    return TutorialTargets[index].Get();
}

game::TutorialTarget* AnimationPlayer::GetTargetObject() {
    switch (TutorialType) {
        case TutorialType::GameViewByActive:
            for (const auto& target : TutorialTargets) {
                if (target && target->IsActive() && !target->Completed) return target.Get();
            }
            return nullptr;
        case TutorialType::GameViewByTargetId: {
            // The second hint belongs to the next entry: a TargetId of 0 becomes 1. The change
            // stays, so later hints keep to that entry.
            if (_showSecondAnimation) ++TargetId;
            game::TutorialTarget* target = TargetAt(TargetId);
            return target && !target->Completed ? target : nullptr;
        }
        case TutorialType::InventoryByPositionX: return FirstItemInWindow();
        case TutorialType::InventoryByTargetId: return ItemById();
    }
    return nullptr;
}

// Takes the first item in hierarchy order whose x lies strictly between the limits, not the
// leftmost one. With limits 0 and 300 and items at 0, 120 and 40 in that order, the one at 120 is
// chosen.
game::TutorialTarget* AnimationPlayer::FirstItemInWindow() {
    engine::GridLayoutGroup* grid = InventoryViewer ? InventoryViewer->grid.Get() : nullptr;
    if (!grid) {
        engine::Log::Warning("AnimationPlayer on '{0}': an inventory hint without a strip",
                             GetGameObject()->Name());
        return nullptr;
    }
    for (ItemViewer* view : ItemViewers()) {
        // An item out of the strip (dragged, gliding back) has no place in it.
        if (view->GetTransform()->Parent() != grid->GetTransform()) continue;
        const float x = view->GetTransform()->LocalPosition().x;
        if (x > MinPositionX && x < MaxPositionX) return TargetOfItem(*view);
    }
    return nullptr;
}

game::TutorialTarget* AnimationPlayer::ItemById() {
    ItemViewer* view = InventoryViewer ? InventoryViewer->ViewerOf(TargetId) : nullptr;
    if (!view) {
        engine::Log::Error("AnimationPlayer on '{0}': item {1} is not in the strip",
                           GetGameObject()->Name(), TargetId);
        return nullptr;
    }
    game::TutorialTarget* target = TargetOfItem(*view);
    target->AnimationOffset = DefaultTutorialOffset;
    return target;
}

// Reuses the component from an earlier hint and writes these fields anew, so repeated hints do not
// pile up components on one item. Completed is left as it is.
game::TutorialTarget* AnimationPlayer::TargetOfItem(ItemViewer& view) {
    auto* target = view.GetComponent<game::TutorialTarget>();
    if (!target) target = view.GetGameObject()->AddComponent<game::TutorialTarget>();
    target->ItemImage = view.image;
    target->CashedTransform = view.GetTransform();
    target->TutorialAction = DefaultTutorialAction;
    return target;
}

void AnimationPlayer::LoadHand(game::TutorialTarget& target) {
    const engine::Prefab* handTemplate = HandTemplate(target.TutorialAction);
    // Checked before the old hand is destroyed, so a missing template leaves that hand in place.
    if (!handTemplate || !*handTemplate) {
        engine::Log::Error(
            "AnimationPlayer on '{0}': the application has no hand template for '{1}'",
            GetGameObject()->Name(), target.GetGameObject()->Name());
        return;
    }
    // A new target gets a new hand: one hand per scene.
    if (TutorialController* old = Hand()) engine::GameObject::Destroy(old->GetGameObject());
    // A tap hand goes under the target only for GameViewByActive, a drag hand unless the target is
    // an inventory item. With GameViewByTargetId, then, a tap hand is added to the root and a drag
    // hand becomes a child of the target.
    const bool underTarget = target.TutorialAction == TutorialAction::Tap
                                 ? TutorialType == TutorialType::GameViewByActive
                                 : !IsInventoryType(TutorialType);
    engine::GameObject* hand =
        underTarget ? library::EngineTools::AddChild(target.GetGameObject(), *handTemplate)
                    : library::EngineTools::AddChildToRoot(*handTemplate);
    hand->SetActive(false);  // shown once placed
    _tapAnimationInstance = hand->GetComponent<TutorialController>();
    if (!_tapAnimationInstance) {
        engine::Log::Error("AnimationPlayer: the hand template '{0}' has no TutorialController",
                           handTemplate->Name());
        engine::GameObject::Destroy(hand);
        return;
    }
    if (target.TutorialAction != TutorialAction::Tap) {
        engine::Image* item = target.ItemImage.Get();
        if (!item) {
            engine::Log::Warning(
                "AnimationPlayer: drag target '{0}' has no item image; the hand carries nothing",
                target.GetGameObject()->Name());
        }
        _tapAnimationInstance->Carry(item ? item->sprite : nullptr);
    }
    // The wait for an earlier hand is given up, so a single routine is left to place the new one.
    // Its handle lets ResetTimer cancel it.
    Stop(_handLoadingRoutine);
    _handLoadingRoutine = StartRoutine(ShowAfterFixedStep());
}

engine::Routine AnimationPlayer::ShowAfterFixedStep() {
    // The target's layout has settled by the next physics step.
    co_await engine::NextFixedStep();
    _handLoadingRoutine = {};
    PlaceHand();
}

void AnimationPlayer::PlaceHand() {
    TutorialController* hand = Hand();
    game::TutorialTarget* target = TutorialTarget.Get();
    // Both are looked up afresh because either may have been destroyed during the wait for the
    // physics step.
    if (!hand || !target) return;
    engine::Transform* handTransform = hand->GetTransform();
    engine::Transform* targetTransform =
        target->CashedTransform ? target->CashedTransform.Get() : target->GetTransform();
    handTransform->SetPosition(targetTransform->Position());
    if (target->TutorialAction == TutorialAction::Tap) {
        // In percent of the screen height, along the hand's own axes.
        const glm::vec2 offset = DefaultTutorialOffset != glm::vec2(0.0f) ? DefaultTutorialOffset
                                                                          : target->AnimationOffset;
        // Both axes use the height, so an offset keeps its direction at any aspect ratio: (10, -5)
        // at a height of 1080 gives a move of (108, -54, 0), which is then turned by the hand's
        // rotation.
        const glm::vec3 move =
            glm::vec3(offset, 0.0f) / 100.0f * static_cast<float>(engine::Screen::Height());
        handTransform->SetPosition(handTransform->Position() + handTransform->Rotation() * move);
    }
    hand->Show();
}

}  // namespace game
