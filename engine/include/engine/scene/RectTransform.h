#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/scene/Transform.h"

namespace engine {

// A transform for user-interface objects: a rectangle placed by anchors on its
// parent's rectangle, with a pivot. The local position follows from the anchors
// and the anchored position whenever the parent is a RectTransform.
class RectTransform : public Transform {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // The rectangle in local space (relative to the pivot): x, y, width, height.
    glm::vec4 Rect() const;
    glm::vec2 Size() const;
    void SetSize(const glm::vec2& size);
    // Stretches over the whole parent.
    void Stretch();
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // Whether a world-space point (z ignored) lies inside the rectangle.
    bool ContainsWorldPoint(const glm::vec2& point) const;

    glm::vec3 LocalPosition() const override;
    void SetLocalPosition(const glm::vec3& position) override;

protected:
    glm::mat4 LocalMatrix() const override;

private:
    RectTransform* ParentRect() const;
    glm::vec3 AnchoredLocalPosition() const;
};

}  // namespace engine
