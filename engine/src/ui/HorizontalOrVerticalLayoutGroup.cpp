/*
 * Lines children up in a row or a column, chosen by vertical_. Both methods index vectors by along
 * and across, so one code path serves both directions. ApplyLayout measures the content through
 * PreferredSize and then steps a cursor through the children, so the two must count sizes and
 * spacing alike.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const int along = vertical_ ? 1 : 0;
    const int across = 1 - along;
    glm::vec2 content(0.0f);
    const auto& children = LayoutChildren();
    for (const RectTransform* child : children) {
        glm::vec2 size = LayoutElement::PreferredSizeOf(*child);
        content[along] += size[along];
        content[across] = std::max(content[across], size[across]);
    }
    // Spacing lies only between children: three children with spacing 10 add 20. Without the
    // check, size() - 1 would wrap round for an empty list.
    if (!children.empty()) content[along] += spacing * static_cast<float>(children.size() - 1);
    return content + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    const int along = vertical_ ? 1 : 0;
    const int across = 1 - along;
    glm::vec2 inner = InnerSize();
    glm::vec2 padded(padding.left + padding.right, padding.top + padding.bottom);
    glm::vec2 content = PreferredSize() - padded;
    // Offsets grow to the right and downwards, so the vertical fraction counts from the top.
    glm::vec2 anchor = AnchorFraction(childAlignment);
    glm::vec2 fraction(anchor.x, 1.0f - anchor.y);

    // Alignment decides how much free space precedes the first child: inner 300, content 200 and
    // fraction 0.5 start at 50. Content larger than inner makes this negative, so centred children
    // overflow at both ends.
    float cursor = (inner[along] - content[along]) * fraction[along];
    for (RectTransform* child : LayoutChildren()) {
        glm::vec2 size = LayoutElement::PreferredSizeOf(*child);
        glm::vec2 offset(0.0f);
        offset[along] = cursor;
        offset[across] = (inner[across] - size[across]) * fraction[across];
        Place(*child, offset, size);
        cursor += size[along] + spacing;
    }
}

}  // namespace engine
