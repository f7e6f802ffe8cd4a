#pragma once

#include <glm/glm.hpp>

namespace engine {

// A component that can turn hits away: when it sits on a graphic's object or on any
// object above it, the graphic is hit only where this says yes (a round button that
// should not answer in its corners, an area that must not catch taps for a while).
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint) const = 0;
};

}  // namespace engine
