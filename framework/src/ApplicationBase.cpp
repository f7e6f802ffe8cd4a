/*
 * Supplies the page links and the navigation controller of the running application; the controller
 * is handed to the global context, which owns it, and is returned from there as a plain pointer.
 */
#include "framework/ApplicationBase.h"

#include "framework/NavigationController.h"

namespace framework {

const std::vector<PageBaseLink>* ApplicationBase::CurrentPageLinks() {
    auto* application = dynamic_cast<ApplicationBase*>(Current());
    return application ? &application->PageLinkList : nullptr;
}

NavigationControllerBase* ApplicationBase::InitNavigationController() {
    SetNavigationController(std::make_unique<framework::NavigationController>(StartPage));
    return NavigationController();
}

void ApplicationBase::OnAppStarted() { EntryPointBase::OnAppStarted(); }

}  // namespace framework
