/*
 * Turns a click, or a direct call of Navigate, into a move to TargetPage with the resolved load
 * type. A scene GUID or a scene name alone is enough; with neither, or without a navigation
 * controller, nothing happens.
 */
#include "framework/buttons/UIButtonNavigateTo.h"

#include <any>

#include "framework/navigation/NavigationControllerBase.h"

namespace framework {

void UIButtonNavigateTo::Start() {
    Click.Subscribe(this, &UIButtonNavigateTo::OnClicked);
    UIButtonNavigationBase::Start();
}

void UIButtonNavigateTo::OnClicked(UIButtonSimpleBase*) { Navigate(); }

void UIButtonNavigateTo::Navigate() {
    if (TargetPage.SceneGuid.empty() && TargetPage.SceneName.empty()) return;
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController()) {
        navigation->NavitageTo(TargetPage, std::any(LoadType()));
    }
}

}  // namespace framework
