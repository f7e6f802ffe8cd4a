#pragma once

#include <glm/glm.hpp>

namespace showcase {

// Screen places (y-up pixels, 1920×1080) of what the showcase draws, for checking its picture.
struct Layout {
    static constexpr glm::vec2 kSvgRocket{360, 700};
    static constexpr glm::vec2 kPngBall{760, 700};
    static constexpr glm::vec2 kRotatedRocket{1160, 700};
    static constexpr glm::vec2 kMirroredRocket{1560, 700};
    static constexpr float kRotatedDegrees = -30.0f;  // clockwise
    static constexpr float kRocketScale = 1.5f;
    // The scroll strip's window and the frame around it.
    static constexpr glm::vec4 kViewport{160, 160, 1600, 200};
    static constexpr float kFrameWidth = 10;
    static constexpr float kContentOffset = -90;  // the first tile is cut by the window's edge
    static constexpr glm::vec4 kBar{360, 420, 800, 50};
    static constexpr glm::vec4 kRadial{1290, 384, 136, 136};
    static constexpr glm::vec4 kTitle{0, 940, 1920, 130};
    static constexpr glm::vec4 kSubtitle{0, 850, 1920, 90};
};

inline constexpr glm::vec4 kSky{0.74f, 0.88f, 0.99f, 1.0f};
inline constexpr glm::vec4 kNavy{0.11f, 0.21f, 0.34f, 1.0f};
inline constexpr glm::vec4 kStripBackground{0.97f, 0.97f, 0.93f, 1.0f};
inline constexpr glm::vec4 kBarGrey{0.85f, 0.85f, 0.85f, 1.0f};
inline constexpr glm::vec4 kBarFill{0.16f, 0.62f, 0.56f, 1.0f};

// Builds the showcase in the active scene: a camera over world sprites (an SVG, a PNG, a
// rotated and a mirrored one) and a canvas with titles in Latin and Cyrillic, a clipped
// horizontal strip of numbered tiles, and filled images. Pictures come from the render fixtures.
void Build();

// The colour of the strip's tile `index`.
glm::vec4 TileColour(int index);

}  // namespace showcase
