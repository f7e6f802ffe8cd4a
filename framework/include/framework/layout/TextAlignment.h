#pragma once

namespace framework {

// Where a text block sits across its container.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

}  // namespace framework
