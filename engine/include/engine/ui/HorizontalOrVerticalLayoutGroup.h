#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up one after another along one axis, each keeping its own size, `spacing`
// apart; the block and each child across the line are placed by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;

    void ApplyLayout() override;
    glm::vec2 PreferredSize() const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

}  // namespace engine
