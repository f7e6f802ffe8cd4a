#pragma once

namespace framework {

// The corners of the screen (and the middles of its two sides) a widget can be pinned to.
enum class Position {
    LeftTop = 0,
    RightTop = 1,
    LeftBottom = 2,
    RightBottom = 3,
    LeftMiddle = 4,
    RightMiddle = 5,
};

}  // namespace framework
