/*
 * Puts a line of text among the settings controls; ShowValue stays the empty base version, so its
 * value shows nothing.
 */
#pragma once

#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "framework/widgets/SettingsControlBase.h"

namespace engine {
class Text;
}

namespace framework {

// A heading between the settings.
class SettingsTitle : public SettingsControlBase<std::any> {
public:
    engine::Ref<engine::Text> Text;

    std::string Label() const;
    void SetLabel(const std::string& label);
};

}  // namespace framework
