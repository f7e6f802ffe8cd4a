/*
 * Supplies the concrete parts the entry point works with: plain and lockable buttons added to an
 * object on request, and a navigation controller built on StartPage. EntryPointBase::Start asks
 * for the controller, which then lives in the global context. When the application has started,
 * the start page runs first and the pop-ups follow.
 */
#include "framework/application/ApplicationBase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/buttons/UIButtonLockable.h"
#include "framework/buttons/UIButtonSimple.h"
#include "framework/navigation/NavigationController.h"

namespace framework {

const std::vector<PageBaseLink>* ApplicationBase::CurrentPageLinks() {
    auto* application = dynamic_cast<ApplicationBase*>(Current());
    return application ? &application->PageLinkList : nullptr;
}

UIButtonSimpleBase* ApplicationBase::CreateUiButtonSimple(engine::GameObject* object) {
    if (!object) {
        engine::Log::Error("CreateUiButtonSimple: there is no object to make a button of");
        return nullptr;
    }
    return object->AddComponent<UIButtonSimple>();
}

UIButtonLockableBase* ApplicationBase::CreateUiButtonLockable(engine::GameObject* object) {
    if (!object) {
        engine::Log::Error("CreateUiButtonLockable: there is no object to make a button of");
        return nullptr;
    }
    return object->AddComponent<UIButtonLockable>();
}

NavigationControllerBase* ApplicationBase::InitNavigationController() {
    SetNavigationController(std::make_unique<framework::NavigationController>(StartPage));
    return NavigationController();
}

void ApplicationBase::OnAppStarted() {
    EntryPointBase::OnAppStarted();
    // Awake makes this manager after showing the splash page, so a splash that ends at once gets
    // here before it exists.
    if (InitAppNotifyManager) InitAppNotifyManager->ShowPopUps();
}

}  // namespace framework
