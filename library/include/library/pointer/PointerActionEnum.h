#pragma once

namespace library {

// What a pointer did in the frame it is reported for.
enum class PointerActionEnum { Down = 0, Up = 1, Move = 2 };

}  // namespace library
