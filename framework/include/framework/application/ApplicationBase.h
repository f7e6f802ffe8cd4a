#pragma once

#include <vector>

#include "framework/application/EntryPointBase.h"
#include "framework/navigation/PageBaseLink.h"

namespace framework {

// The application with its pages: the start page and every page navigation can reach.
class ApplicationBase : public EntryPointBase {
public:
    PageBaseLink StartPage;
    std::vector<PageBaseLink> PageLinkList;

    // The current application's list, or nullptr.
    static const std::vector<PageBaseLink>* CurrentPageLinks();

    // A null object is logged and gets nothing.
    UIButtonSimpleBase* CreateUiButtonSimple(engine::GameObject* object) override;
    UIButtonLockableBase* CreateUiButtonLockable(engine::GameObject* object) override;
    NavigationControllerBase* InitNavigationController() override;
    void OnAppStarted() override;
};

}  // namespace framework
