/*
 * Starts the loading of a scene and shows this object through the Displayer meanwhile. The work is
 * done by a LevelsLoaderBehaviour, found or created on first use; its progress is passed on, and
 * its completion hides the view.
 */
#include "game/loading/LevelsLoader.h"

#include "engine/core/Engine.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "game/application/ApplicationRoot.h"
#include "game/loading/LoadingAnimationController.h"
#include "game/loading/LoadingViewer.h"
#include "library/views/Displayer.h"

namespace game {

LevelsLoaderBehaviour* LevelsLoader::LoaderComponent() {
    // The connections below are made only when no component is held, so repeated calls don't
    // subscribe twice.
    if (loaderComponent) return loaderComponent.Get();
    LevelsLoaderBehaviour* component = engine::FindObjectOfType<LevelsLoaderBehaviour>();
    if (!component) {
        engine::GameObject* object = engine::GameObject::Create("LevelsLoader");
        if (!object) return nullptr;
        component = object->AddComponent<LevelsLoaderBehaviour>();
    }
    progressConnection_ = engine::ScopedConnection<float>(
        component->ProgressChanged, [this](float progress) { ProgressChanged.Raise(progress); });
    completeConnection_ = engine::ScopedConnection<>(
        component->onLoadComplete, [this] { library::Displayer::Instance().Hide(this); });
    // The component must outlive the scene change it carries out.
    engine::Engine::Current()->Scenes().DontDestroyOnLoad(component->GetGameObject());
    loaderComponent = component;
    return component;
}

bool LevelsLoader::Load(int index, std::function<void()> onPreLoad,
                        std::function<void()> onComplete, std::function<void()> onError) {
    LevelsLoaderBehaviour* component = LoaderComponent();
    if (!component) return false;
    // A load that will be refused must not unload the page being left: the child
    // would be stranded on an empty screen.
    if (!component->CanLoad(index)) return component->Load(index, nullptr, std::move(onError));
    IsLoading = true;
    // Runs before the loading view is shown and before the load begins.
    if (onPreLoad) onPreLoad();
    library::Displayer::Instance().Display(this);
    if (auto* animation = engine::FindObjectOfType<LoadingAnimationController>()) {
        animation->SetNumber(index);
    }
    // A child may leave an activity at any moment: the view keeps its pictures for that.
    if (index != ApplicationRoot::MAIN_MENU_SCENE_INDEX) {
        if (auto* view = engine::FindObjectOfType<LoadingViewer>()) view->PrepareAhead();
    }
    // A load can still be turned down here, so the flag is taken back.
    if (!component->Load(index, std::move(onComplete), std::move(onError))) {
        IsLoading = false;
        return false;
    }
    return true;
}

}  // namespace game
