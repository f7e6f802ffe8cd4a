#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Places the RectTransforms of its active children inside its own rectangle. The render pass
// lays every group out just before drawing it; ApplyLayout does it at once when code needs the
// positions sooner. A laid-out child is anchored to the group's top-left corner.
class LayoutGroup : public Behaviour {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;  // where the children sit as a block

    virtual void ApplyLayout() = 0;
    // The size the children need, padding included.
    virtual glm::vec2 PreferredSize() const = 0;

protected:
    RectTransform* OwnRect() const;
    // The active children that have a RectTransform, in sibling order.
    const std::vector<RectTransform*>& LayoutChildren() const;
    // The free space inside the padding.
    glm::vec2 InnerSize() const;
    // Places a child of `size` with its top-left corner `offset` to the right of and below the
    // top-left corner inside the padding.
    void Place(RectTransform& child, const glm::vec2& offset, const glm::vec2& size) const;

private:
    mutable std::vector<RectTransform*> children_;
};

}  // namespace engine
