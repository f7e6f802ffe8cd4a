#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/scene/Prefab.h"

namespace game {

// The game's pop-up templates, built in code: a cream board with an orange rim over a grey veil,
// green and pink pill buttons and a round close button. Each pop-up is its own canvas drawn in
// front of the pages (when it is opened on a page canvas it is drawn as part of it, last).
class PopUpTemplates {
public:
    static constexpr int SortingOrder = 60;
    static constexpr glm::vec4 VeilColor{0.16f, 0.17f, 0.22f, 0.0f};
    // The board at the size every screen shows it (design units).
    static constexpr glm::vec2 BoardSize{1053.0f, 702.0f};

    // A TextPopUp: title, message, ok / later / cancel and a hidden cross.
    static engine::Prefab TextPopUp();
    // An ImagePopUp: the picture flies; its buttons are invisible areas over its bottom band.
    static engine::Prefab ImagePopUp();
    // An InputPopUp: a message above a one-line field, ok and cancel.
    static engine::Prefab InputPopUp();
    // A SimpleImagePopUp showing `foregroundPicture` ("Graphics/…") on the board, with a yes
    // button behind the parental gate, a no-thanks button and a cross.
    static engine::Prefab SimpleImagePopUp(const std::string& foregroundPicture);
    // The rating prompt, a CustomSimpleImagePopUp: five stars and a question on the board, a
    // rate button behind the parental gate, later, no thanks and a cross.
    static engine::Prefab RateUsPopUp();
};

}  // namespace game
