#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/layout/Position.h"
#include "framework/navigation/NavigationControl.h"

namespace game {

class TextCounterViewer;

using framework::Position;

// Decides an activity run's target and its corner buttons. The stand-alone game
// uses MarloGameTasksManager; a hosting hub app hands in its own.
class TasksManagerBase {
public:
    virtual ~TasksManagerBase() = default;
    engine::Ref<framework::NavigationControl> PageBase;

    void InitRepeatAssignmentButton(std::function<void()>, engine::Scene*, Position) {}
    virtual void SetRepeatAssignmentButton(engine::GameObject*, std::function<void()>,
                                           engine::Scene*, Position) {}
    virtual void SetRepeatAssignmentInteractable(bool) {}
    void InitHomeButton(engine::Scene*, Position) {}
    virtual void SetNavigationButtons(const std::vector<engine::GameObject*>&, engine::Scene*,
                                      Position) {}
    virtual void OnGameFinish() {}
    void CompleteExercise() {}
    virtual void SetPageBase(framework::NavigationControl* page) { PageBase = page; }
};

// The stand-alone game's tasks manager: the target is the navigation argument.
class MarloGameTasksManager : public TasksManagerBase {
public:
    int Number = 0;

    void OnGameFinish() override;
    virtual int GetTargetNumber(const std::any& arg);
    virtual void SetPositionForCounter(TextCounterViewer*) {}
};

// The hub app's tasks manager: a configured target, no own buttons, counter on the right.
class KiteboxTasksManager : public MarloGameTasksManager {
public:
    int GetTargetNumber(const std::any& arg) override;
    void SetPositionForCounter(TextCounterViewer* viewer) override;
    void SetNavigationButtons(const std::vector<engine::GameObject*>& buttons, engine::Scene* scene,
                              Position homeButtonPosition) override;
};

// A page that can run inside the hub app.
class IModule {
public:
    virtual ~IModule() = default;
    virtual void SetTasksManager(std::shared_ptr<TasksManagerBase> tasksManager) = 0;
};

}  // namespace game
