/*
 * Arranges children in a grid of equal cells, filled row by row from the top left. GridShape
 * derives columns and rows from the child count and the constraint, and both the preferred size
 * and the placement build on it, so the two agree. The children's own sizes are ignored and
 * overwritten with cellSize.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"

namespace engine {

glm::ivec2 GridLayoutGroup::GridShape() const {
    int count = static_cast<int>(LayoutChildren().size());
    if (count == 0) return {0, 0};
    // A constraint count of zero or less counts as 1, which keeps the division below valid.
    int fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount: columns = fixed; break;
        case Constraint::FixedRowCount: columns = (count + fixed - 1) / fixed; break;
        case Constraint::Flexible: {
            float step = cellSize.x + spacing.x;
            // The last column has no gap after it, so one spacing is added to the room. Width 430,
            // cells of 100 and spacing 10 give 440 / 110 = 4 columns.
            float room = InnerSize().x + spacing.x;
            columns = step > 0.0f ? static_cast<int>(std::floor(room / step)) : count;
            break;
        }
    }
    columns = std::clamp(columns, 1, count);
    // Rounds up so a part-filled last row counts: 10 children in 4 columns give 13 / 4 = 3 rows.
    return {columns, (count + columns - 1) / columns};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    glm::ivec2 shape = GridShape();
    glm::vec2 content(0.0f);
    if (shape.x > 0) {
        content = glm::vec2(shape) * cellSize + glm::vec2(shape - 1) * spacing;
    }
    return content + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void GridLayoutGroup::ApplyLayout() {
    glm::ivec2 shape = GridShape();
    if (shape.x == 0) return;
    glm::vec2 content = glm::vec2(shape) * cellSize + glm::vec2(shape - 1) * spacing;
    glm::vec2 anchor = AnchorFraction(childAlignment);
    // The free space is shared out by the alignment; it is negative when the grid is larger than
    // the inner area, and the grid then sticks out. The vertical fraction is flipped because
    // offsets grow downwards.
    glm::vec2 start = (InnerSize() - content) * glm::vec2(anchor.x, 1.0f - anchor.y);
    int index = 0;
    for (RectTransform* child : LayoutChildren()) {
        glm::ivec2 cell(index % shape.x, index / shape.x);
        Place(*child, start + glm::vec2(cell) * (cellSize + spacing), cellSize);
        ++index;
    }
}

}  // namespace engine
