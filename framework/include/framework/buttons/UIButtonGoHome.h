#pragma once

#include "framework/buttons/UIButtonNavigationBase.h"

namespace framework {

// Goes to the start page.
class UIButtonGoHome : public UIButtonNavigationBase {
protected:
    void Start() override;

private:
    void OnClicked(UIButtonSimpleBase* sender);
};

}  // namespace framework
