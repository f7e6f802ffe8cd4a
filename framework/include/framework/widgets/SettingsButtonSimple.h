#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "framework/widgets/SettingsControlBase.h"

namespace engine {
class Text;
}

namespace framework {

class UIButtonSimple;

// A plain button among the settings; its owner subscribes to the button's Click.
class SettingsButtonSimple : public SettingsControlBase<std::any> {
public:
    engine::Ref<engine::Text> Label;
    engine::Ref<UIButtonSimple> UiButtonSimple;
};

}  // namespace framework
