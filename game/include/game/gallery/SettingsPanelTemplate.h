#pragma once

#include "engine/scene/Prefab.h"

namespace game {

// The game's settings panel: a board with a scrolling list that a SettingsHelper fills with
// checkboxes, sliders, titles, redirects, radio-button groups and buttons, each from its
// template here. The application keeps the panel as its SettingsTemplate.
class SettingsPanelTemplate {
public:
    static constexpr float ListWidth = 600.0f;

    static engine::Prefab Panel();
    static engine::Prefab Checkbox();
    static engine::Prefab Slider();
    static engine::Prefab Title();
    static engine::Prefab Redirect();
    static engine::Prefab RadioButtonGroup();
    static engine::Prefab RadioButton();
    static engine::Prefab ButtonSimple();
};

}  // namespace game
