#pragma once

#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "framework/navigation/PageBaseLink.h"
#include "framework/widgets/SettingsControlBase.h"

namespace engine {
class Text;
}

namespace framework {

class UIButtonNavigateTo;

// A button that opens another page (TargetPage).
class SettingsRedirect : public SettingsControlBase<std::any> {
public:
    engine::Ref<UIButtonNavigateTo> ButtonNavigateTo;
    engine::Ref<engine::Text> Text;
    PageBaseLink TargetPage;

    std::string Label() const;
    void SetLabel(const std::string& label);

protected:
    // Hands TargetPage to the button, so a press opens that page.
    void Start() override;
};

}  // namespace framework
