#pragma once

#include "engine/ui/Button.h"

namespace game {

// Goes back on a click, without a parental gate (closing the topmost pop-up first, or quitting
// on the first page).
class BackButton : public engine::Button {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
