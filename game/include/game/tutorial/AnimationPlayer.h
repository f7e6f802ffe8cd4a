#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/tutorial/TutorialAction.h"
#include "game/tutorial/TutorialTarget.h"
#include "game/tutorial/TutorialType.h"

namespace game {

class InventoryViewer;
class ItemViewer;
class TutorialController;

// The hints of one activity scene: the tutorial hand on the object the child should tap or
// drag, one second after the start of an activity's very first play, and whenever the child
// has done nothing for eight seconds. The activity page starts the idle count and stops the
// hints at the first completed object.
class AnimationPlayer : public engine::MonoBehaviour {
public:
    static constexpr int IdleSecondsBeforeHint = 8;
    static constexpr double FirstHintDelay = 1.0;

    // The target of the hint now shown or last shown.
    engine::Ref<game::TutorialTarget> TutorialTarget;
    std::vector<engine::Ref<game::TutorialTarget>> TutorialTargets;
    // When not (0, 0), used instead of the targets' AnimationOffset.
    glm::vec2 DefaultTutorialOffset{0.0f};
    // The activity's strip: its items' hints, and a press on any item hides the hand.
    engine::Ref<game::InventoryViewer> InventoryViewer;
    // The strip window of InventoryByPositionX, in the strip's own coordinates.
    float MaxPositionX = 150.0f;
    float MinPositionX = -150.0f;
    // The index into TutorialTargets (GameViewByTargetId) or the item id (InventoryByTargetId).
    int TargetId = 0;
    game::TutorialType TutorialType = game::TutorialType::GameViewByActive;
    // The hand for inventory targets.
    game::TutorialAction DefaultTutorialAction = game::TutorialAction::Tap;
    // After a stop, the next hint goes to a newly chosen target with a new hand.
    bool SecondAnimation = false;

    // A player on `root` whose hand shows the child the item in the middle of the strip, dragged
    // or tapped as `action` says.
    static AnimationPlayer* AddForStrip(engine::GameObject* root, game::InventoryViewer* strip,
                                        game::TutorialAction action);

    // Starts the idle count afresh: a hint after eight idle seconds, then every eight.
    void InitMainTutorial();
    // A hint one second from now, unless the hints are stopped meanwhile.
    void InitStartTutorial();
    // Hides the hand and starts the idle count again.
    void ResetTimer();
    // Stops the hints until the next InitMainTutorial; the hand stays as it is.
    void FinishAnimation();
    void OnTargetCompleted();

    // The hand in the scene; nullptr before the first hint and once it is destroyed.
    TutorialController* Hand() const;
    bool HintsRunning() const { return _timerLunched; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void StartTutorial();
    // A press on an item hides the hand and restarts the count; an accepted item stops the hints.
    void SetInteractables();
    std::vector<ItemViewer*> ItemViewers() const;
    game::TutorialTarget* GetTargetObject();
    game::TutorialTarget* TargetAt(int index) const;
    game::TutorialTarget* FirstItemInWindow();
    game::TutorialTarget* ItemById();
    // The item view as a target of the inventory hand.
    game::TutorialTarget* TargetOfItem(ItemViewer& view);
    // Copies the hand the target's action asks for and shows it on the target a physics step later.
    void LoadHand(game::TutorialTarget& target);
    engine::Routine ShowAfterFixedStep();
    // Puts the hand on the current target and shows it, playing from its appearance.
    void PlaceHand();
    void Stop(engine::RoutineHandle& routine);
    engine::Routine IdleTimer();
    engine::Routine StartDelay();

    engine::Ref<TutorialController> _tapAnimationInstance;
    int _idleTimeMax = IdleSecondsBeforeHint;
    int _iterator = 0;
    bool _timerLunched = false;
    bool _showSecondAnimation = false;
    engine::RoutineHandle _animationTimerRoutine;
    engine::RoutineHandle _animationStartRoutine;
    engine::RoutineHandle _handLoadingRoutine;
};

}  // namespace game
