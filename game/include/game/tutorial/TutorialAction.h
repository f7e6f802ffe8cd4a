#pragma once

namespace game {

// Which hand a hint shows.
enum class TutorialAction {
    Tap = 0,
    Drag = 1,       // the hand drags a picture of the item upwards
    DragRight = 2,  // the hand drags a picture of the item to the right
};

}  // namespace game
