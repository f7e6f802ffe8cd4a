#pragma once

// Rectangles on the screen for layout tests: left, bottom, right, top in screen pixels (y up).

#include <algorithm>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Format.h"
#include "engine/scene/RectTransform.h"

namespace screen_rects {

struct Screen {
    int width, height;
};

// "2048x1536", for the names of tests run at each screen size.
inline std::string ScreenName(const Screen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

inline glm::vec4 WholeScreen(const Screen& screen) {
    return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

// The rectangle's bounds, whatever its turn.
inline glm::vec4 Bounds(const engine::RectTransform* rect) {
    auto corners = rect->WorldCorners();
    glm::vec4 bounds{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec3& c : corners) {
        bounds = {std::min(bounds.x, c.x), std::min(bounds.y, c.y), std::max(bounds.z, c.x),
                  std::max(bounds.w, c.y)};
    }
    return bounds;
}

inline bool Inside(const glm::vec4& inner, const glm::vec4& outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.z <= outer.z + slack &&
           inner.w <= outer.w + slack;
}

// Sharing an edge is not overlapping.
inline bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

inline std::string Describe(const glm::vec4& r) {
    return engine::Format("({0}, {1}) - ({2}, {3})", r.x, r.y, r.z, r.w);
}

}  // namespace screen_rects
