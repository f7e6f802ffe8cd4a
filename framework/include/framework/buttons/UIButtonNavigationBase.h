#pragma once

#include "framework/application/EntryPointBase.h"
#include "framework/buttons/UIButtonLockable.h"

namespace framework {

// A lockable button that navigates when its Click is raised.
class UIButtonNavigationBase : public UIButtonLockable {
public:
    LoadPage LoadTypy = LoadPage::Scrolling;
    // Use the application's LoadTypeBase instead of LoadTypy.
    bool LoadTypyDefault = true;

    // The load type this button navigates with.
    LoadPage LoadType() const;
};

}  // namespace framework
