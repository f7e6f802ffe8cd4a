#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in rows of equal cells, filled from the top-left corner along each row; every child
// is given the cell size.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;  // Flexible: as many columns as fit
    int constraintCount = 2;

    void ApplyLayout() override;
    glm::vec2 PreferredSize() const override;
    // Columns and rows for the children there are now.
    glm::ivec2 GridShape() const;
};

}  // namespace engine
