#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// The size a layout group gives this object instead of its rectangle's own size, per axis;
// a negative value leaves that axis to the rectangle.
class LayoutElement : public Behaviour {
public:
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;

    // The size a layout group places `child` at: its LayoutElement's preferred sizes where set
    // (and enabled), its own size otherwise.
    static glm::vec2 PreferredSizeOf(const RectTransform& child);
};

}  // namespace engine
