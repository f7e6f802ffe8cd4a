#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "framework/popups/PopUpBase.h"

namespace engine {
class Transform;
}

namespace framework {
class StripManager;
}

namespace game {

// A page of the framework's widgets for the people who build and check the game: a settings
// panel with one control of every type and a scrolling strip of cards, with room left for a
// progress bar and hint hands. It opens over the main menu from the command line only
// (count-along --gallery); back or its close button closes it. Every change a control reports
// is written to the log.
class WidgetGallery : public framework::PopUpBase {
public:
    engine::Ref<engine::Transform> PanelPlace;  // the settings panel is made here
    engine::Ref<framework::StripManager> Strip;

    static engine::Prefab Template();

protected:
    void Start() override;

private:
    void FillSettings(engine::GameObject* panel);
};

}  // namespace game
