#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "framework/navigation/PageBase.h"
#include "game/activity/CounterController.h"
#include "game/activity/IInteractableController.h"
#include "game/application/TasksManagerBase.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"

namespace engine {
class EventSystem;
}

namespace game {

class TextCounterViewer;

// The page of every activity: counts the completions of its interactables up to
// the activity's number, then runs the win flow and shows the win window.
class MiniGameController : public framework::PageBase, public IModule {
public:
    static constexpr double DelayTime = 1.0;

    // Switched off while the win sequence runs; empty: the engine's, found at creation. A plain
    // pointer: the engine's systems outlive every page.
    engine::EventSystem* InputEvents = nullptr;
    // The activity's hints; empty: the AnimationPlayer on the page's own object, if any.
    engine::Ref<game::AnimationPlayer> AnimationPlayer;
    // Completions leave the tutorial alone (the activity drives it itself).
    bool CustomFinishAnimation = false;
    std::shared_ptr<game::MarloGameTasksManager> MarloGameTasksManager =
        std::make_shared<game::MarloGameTasksManager>();
    engine::Ref<game::TextCounterViewer> TextCounterViewer;
    engine::Ref<engine::GameObject> HomeButton;
    // Played when the win animation has finished; optional.
    engine::Ref<library::SoundEffect> WinEffect;

    void SetTasksManager(std::shared_ptr<TasksManagerBase> tasksManager) override;
    void OnNavigatedTo(const std::any& arg) override;
    void OnNavigatedToCompleted() override;
    // The target was reached: input off, the win animation.
    void OnCounterFinished();

    CounterController* Counter() const { return _counterController.get(); }
    IInteractableController* InteractionController() const { return _interactableController.Get(); }
    // The win window's numbers: the active scene's name read as a decimal number.
    static int CurrentActivityNumber();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInteractableCompleted();
    void OnFinished();
    void OnWinAnimationFinished();
    // The idle hints start once everything of the first frame has run.
    engine::Routine InitTutorialAtEndOfFrame();
    void SetInput(bool enabled);

    engine::Ref<IInteractableController> _interactableController;
    std::unique_ptr<CounterController> _counterController;
    // This page switched the game's input off and has not switched it on again.
    bool _inputSwitchedOff = false;
    std::vector<engine::Ref<IInteractable>> _interactableObjects;
};

}  // namespace game
