#pragma once

#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace framework {

// The edges of a rectangle as offsets from its anchors: the lower-left corner's offset from the
// minimum anchor and the upper-right corner's offset from the maximum anchor. Setting one edge
// pair keeps the other where it is.
class RectTransformOffsets {
public:
    static glm::vec2 OffsetMin(const engine::RectTransform& rect);
    static glm::vec2 OffsetMax(const engine::RectTransform& rect);
    static void SetOffsetMin(engine::RectTransform& rect, const glm::vec2& offset);
    static void SetOffsetMax(engine::RectTransform& rect, const glm::vec2& offset);
};

}  // namespace framework
