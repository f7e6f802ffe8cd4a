#pragma once

#include "framework/buttons/UIButtonNavigationBase.h"

namespace framework {

// Goes back (closing the topmost pop-up first); the page returned to receives the button's load
// type as its navigation argument.
class UIButtonGoBack : public UIButtonNavigationBase {
protected:
    void Start() override;

private:
    void OnClicked(UIButtonSimpleBase* sender);
};

}  // namespace framework
