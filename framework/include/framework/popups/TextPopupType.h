#pragma once

namespace framework {

// How much of the screen a text pop-up takes.
enum class TextPopupType { FullScreenPopup = 0, CenteredPopup = 1 };

}  // namespace framework
