/*
 * Turns a click into a step back in the navigation, with the load type resolved by LoadType.
 * Without a navigation controller the click does nothing.
 */
#include "framework/buttons/UIButtonGoBack.h"

#include <any>

#include "framework/navigation/NavigationControllerBase.h"

namespace framework {

void UIButtonGoBack::Start() {
    UIButtonNavigationBase::Start();
    Click.Subscribe(this, &UIButtonGoBack::OnClicked);
}

void UIButtonGoBack::OnClicked(UIButtonSimpleBase*) {
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController()) {
        navigation->GoBack(std::any(LoadType()));
    }
}

}  // namespace framework
