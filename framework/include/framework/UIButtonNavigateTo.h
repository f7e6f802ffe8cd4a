#pragma once

#include "framework/PageBaseLink.h"
#include "framework/UIButtonNavigationBase.h"

namespace framework {

// Goes to TargetPage; without one it does nothing.
class UIButtonNavigateTo : public UIButtonNavigationBase {
public:
    PageBaseLink TargetPage;

    void Navigate();

protected:
    void Start() override;

private:
    void OnClicked(UIButtonSimpleBase* sender);
};

}  // namespace framework
