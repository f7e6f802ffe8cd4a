#pragma once

namespace framework {

// How a corner widget's touch area grows beyond the widget.
enum class BoxColliderExtension {
    None = 0,
    Equally = 1,               // by a share of the widget's size on every side
    FillCorner = 2,            // over the margin up to the screen corner
    EquallyAndFillCorner = 3,  // by the margin on every side
};

}  // namespace framework
