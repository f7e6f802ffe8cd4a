#pragma once

namespace framework {

// Which way the screen is held, judged by its width and height.
enum class ScreenOrientation { Portrait = 0, Landscape = 1 };

}  // namespace framework
