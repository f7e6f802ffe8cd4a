#pragma once

#include "framework/buttons/UIButtonNavigationBase.h"
#include "framework/navigation/PageBaseLink.h"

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
