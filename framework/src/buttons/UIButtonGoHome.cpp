/*
 * Turns a click into a jump to the start page, with the load type resolved by LoadType. Without a
 * navigation controller the click does nothing.
 */
#include "framework/buttons/UIButtonGoHome.h"

#include "framework/navigation/NavigationControllerBase.h"

namespace framework {

void UIButtonGoHome::Start() {
    UIButtonNavigationBase::Start();
    Click.Subscribe(this, &UIButtonGoHome::OnClicked);
}

void UIButtonGoHome::OnClicked(UIButtonSimpleBase*) {
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController()) {
        navigation->GoToStartPage(LoadType());
    }
}

}  // namespace framework
