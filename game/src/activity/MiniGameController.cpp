/*
 * Runs one activity page, from collecting the scene's interactables to showing the win window.
 * Awake gathers the interactables, navigation creates and displays a counter for the target
 * number, and each completed interactable then raises the count by one. When the counter raises
 * Finished, the game is stopped, input goes off and MarloGameTasksManager takes over. A second
 * path, OnCounterFinished, plays the finish animation first and opens the win window after a
 * delay. _inputSwitchedOff records that this page turned the game-wide input off, so that leaving
 * the page can turn it on again.
 */
#include "game/activity/MiniGameController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/activity/TextCounterViewer.h"
#include "game/activity/WinWindow.h"
#include "game/sound/SoundController.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/scene/EngineTools.h"
#include "library/scene/SceneObjectHelper.h"
#include "library/views/Displayer.h"

namespace game {

void MiniGameController::Awake() {
    if (!InputEvents) InputEvents = engine::EventSystem::Current();
    _interactableController =
        library::SceneObjectHelper::FindGenericComponent<IInteractableController>();
    _interactableObjects.clear();
    if (_interactableController) {
        for (IInteractable* interactable : _interactableController->GetInteractables()) {
            _interactableObjects.emplace_back(interactable);
        }
    }
}

void MiniGameController::SetTasksManager(std::shared_ptr<TasksManagerBase> tasksManager) {
    // A manager of another type, or null, fails the cast and leaves the earlier one in place.
    auto manager = std::dynamic_pointer_cast<game::MarloGameTasksManager>(tasksManager);
    if (manager) MarloGameTasksManager = std::move(manager);
}

void MiniGameController::OnNavigatedTo(const std::any& arg) {
    framework::PageBase::OnNavigatedTo(arg);
    SoundController::Instance()->CheckInstance();
    // MarloGameTasksManager must be set before navigation reaches this page.
    MarloGameTasksManager->SetPageBase(this);
    MarloGameTasksManager->SetNavigationButtons({HomeButton.Get()}, GetGameObject()->GetScene(),
                                                Position::LeftTop);
    MarloGameTasksManager->SetPositionForCounter(TextCounterViewer.Get());
    int target = MarloGameTasksManager->GetTargetNumber(arg);
    // The page owns the counter and the displayer gets only a raw pointer, so the counter has to
    // live as long as it is shown.
    _counterController = std::make_unique<CounterController>(target);
    _counterController->Finished.Subscribe(this, &MiniGameController::OnFinished);
    library::Displayer::Instance().Display(_counterController.get());
}

void MiniGameController::OnNavigatedToCompleted() {
    framework::PageBase::OnNavigatedToCompleted();
    // The game starts before the subscriptions below are made, so a completion raised directly
    // inside StartGame would not be counted.
    if (_interactableController) _interactableController->StartGame();
    for (auto& interactable : _interactableObjects) {
        if (interactable) {
            interactable->Completed().Subscribe(this, &MiniGameController::OnInteractableCompleted);
        }
    }
    if (!AnimationPlayer) AnimationPlayer = GetComponent<game::AnimationPlayer>();
    StartRoutine(InitTutorialAtEndOfFrame());
}

engine::Routine MiniGameController::InitTutorialAtEndOfFrame() {
    co_await engine::EndOfFrame();
    if (AnimationPlayer) AnimationPlayer->InitMainTutorial();
}

void MiniGameController::OnInteractableCompleted() {
    if (_counterController) _counterController->SetCount(_counterController->Count() + 1);
    // CustomFinishAnimation keeps the player out of single completions only; OnCounterFinished
    // plays its finish animation whatever the flag says.
    if (AnimationPlayer && !CustomFinishAnimation) {
        AnimationPlayer->ResetTimer();
        AnimationPlayer->FinishAnimation();
    }
}

void MiniGameController::OnFinished() {
    if (_interactableController) _interactableController->StopGame();
    // Input stays off until the delayed call in OnWinAnimationFinished or OnDisable switches it
    // on.
    SetInput(false);
    MarloGameTasksManager->OnGameFinish();
}

void MiniGameController::OnCounterFinished() {
    if (InputEvents) {
        SetInput(false);
    } else {
        engine::Log::Info("Error: EventSystem not found! Code: 423414241");
    }
    if (_interactableController) {
        // Subscribing before the animation starts means that even one ending at once is noticed.
        _interactableController->WinAnimationFinished().Subscribe(
            this, &MiniGameController::OnWinAnimationFinished);
        _interactableController->PlayFinishAnimation();
    }
    if (AnimationPlayer) AnimationPlayer->FinishAnimation();
}

void MiniGameController::OnWinAnimationFinished() {
    // Dropping the subscription first lets one win sequence run this handler once, even if the
    // event is raised again.
    _interactableController->WinAnimationFinished().Unsubscribe(
        this, &MiniGameController::OnWinAnimationFinished);
    _interactableController->StopGame();
    if (WinEffect) WinEffect->Play();
    library::BehaviourExtensions::DelayedCall(this, static_cast<float>(DelayTime), [this] {
        // Input has to be on for the win window's buttons to respond.
        SetInput(true);
        library::Displayer::Instance().DisplayView<WinWindow>();
    });
}

void MiniGameController::SetInput(bool enabled) {
    // Without an event system nothing is switched, and the flag keeps matching what was really
    // done.
    if (!InputEvents) return;
    engine::EventSystem::SetEnabled(enabled);
    _inputSwitchedOff = !enabled;
}

void MiniGameController::OnDisable() {
    // Leaving during the win sequence (back, home, a new load) must not leave the whole
    // game deaf to touches: the delayed call that would switch input on dies with the page.
    if (_inputSwitchedOff) SetInput(true);
}

void MiniGameController::OnDestroy() {
    for (auto& interactable : _interactableObjects) {
        if (interactable) {
            interactable->Completed().Unsubscribe(this,
                                                  &MiniGameController::OnInteractableCompleted);
        }
    }
    if (_interactableController) {
        // Needed when the page goes away while the finish animation is still playing.
        _interactableController->WinAnimationFinished().Unsubscribe(
            this, &MiniGameController::OnWinAnimationFinished);
    }
}

int MiniGameController::CurrentActivityNumber() {
    engine::Scene* scene = engine::Engine::Current()->Scenes().ActiveScene();
    // 0 stands for "no active scene"; activities are numbered from 1.
    return scene ? library::EngineTools::GetSceneIdByName(scene->Name()) : 0;
}

}  // namespace game
