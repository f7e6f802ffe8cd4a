#pragma once

#include <glm/glm.hpp>
#include <string>

namespace framework {

// One sprite of a sprite-sheet description (see YAMLParser).
struct SpriteInfo {
    std::string Name;
    // x, y, width, height in texture pixels; y measured from the bottom of the picture, as the
    // import settings write it.
    glm::vec4 Rect{0.0f};
    // Pixels per unit.
    float Size = 100.0f;
};

}  // namespace framework
