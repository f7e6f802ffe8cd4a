#pragma once

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

class InventoryViewer;

// The on-screen strip of an inventory activity: a wooden shelf with a scroll area of item
// cells and an arrow button at each end, all carried by an InventoryViewer (hidden until
// the activity displays its inventory). Nine items fit without scrolling.
class InventoryStrip {
public:
    static constexpr float CellSize = 120.0f;
    static constexpr float CellSpacing = 6.0f;

    // Builds the strip centred at `position` of `parent`.
    static InventoryViewer* Create(engine::Transform* parent, const glm::vec2& position);
};

}  // namespace game
