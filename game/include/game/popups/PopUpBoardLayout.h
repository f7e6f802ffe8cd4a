#pragma once

namespace engine {
class RectTransform;
}

namespace game {

// Where a pop-up's board goes on the current screen. Where the screen is wide enough, the
// board keeps its own place and size, passing between the page's top corner widgets; where it
// would reach them (4:3 tablets), it moves down into the band under them and shrinks as far as
// that band needs, so that no corner widget is ever partly covered.
class PopUpBoardLayout {
public:
    // Design units kept free between a board and anything it must not touch.
    static constexpr float Clearance = 20.0f;

    // How far the page's top corner widgets reach in from the left and right screen edges,
    // their margins included.
    float LeftCornerRoom = 0.0f;
    float RightCornerRoom = 0.0f;
    // The highest a board may reach, above the screen's centre, when it goes under them.
    float Ceiling = 0.0f;

    // Scales and places `board`, a rectangle on a centred, design-sized parent, whose close
    // button (if any) reaches `overhang` past its top-right corner at scale 1.
    void Place(engine::RectTransform* board, float preferredScale, float overhang) const;

private:
    bool PassesBetweenCorners(float boardWidth, float scale, float overhang) const;
};

}  // namespace game
