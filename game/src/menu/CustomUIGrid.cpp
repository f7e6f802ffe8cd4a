/*
 * Lays out child transforms in cells and then shifts them by half the extent of the block.
 * GetChildList picks the children, and ResetPosition either computes each place from its order in
 * the list or snaps the current place to the nearest cell.
 */
#include "game/menu/CustomUIGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/menu/SpringPositioner.h"

namespace game {

void CustomUIGrid::Reposition() { ResetPosition(GetChildList()); }

std::vector<engine::Transform*> CustomUIGrid::GetChildList() const {
    std::vector<engine::Transform*> children;
    engine::Transform* own = GetTransform();
    for (size_t i = 0; i < own->ChildCount(); ++i) {
        engine::Transform* child = own->GetChild(i);
        if (hideInactive && !child->GetGameObject()->ActiveSelf()) continue;
        children.push_back(child);
    }
    return children;
}

void CustomUIGrid::ResetPosition(const std::vector<engine::Transform*>& list) {
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (engine::Transform* child : list) {
        glm::vec3 p = child->LocalPosition();
        switch (arrangement) {
            case Arrangement::CellSnap:
                // With cellWidth 230, x = 300 is about 1.3 cells, rounds to 1 and becomes 230. A
                // width of 0 would divide by zero, so that axis is left alone.
                if (cellWidth > 0) p.x = std::nearbyint(p.x / cellWidth) * cellWidth;
                if (cellHeight > 0) p.y = std::nearbyint(p.y / cellHeight) * cellHeight;
                break;
            case Arrangement::Horizontal:
                p = {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), p.z};
                break;
            case Arrangement::Vertical:
                // Here x counts down a column and y counts the columns, so the two swap roles.
                p = {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), p.z};
                break;
        }
        if (animateSmoothly) SpringPositioner::Begin(child->GetGameObject(), p, 15.0f);
        else child->SetLocalPosition(p);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // A maxPerLine of 0 or less never wraps, which keeps the whole list in one line.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    float fx, fy;
    if (arrangement == Arrangement::Horizontal) {
        // Three cells of 230 start at 0, 230 and 460; maxX is 2, fx is 230, and the shift gives
        // -230, 0 and 230.
        fx = cellWidth * static_cast<float>(maxX) / 2;
        fy = -cellHeight * static_cast<float>(maxY) / 2;
    } else {
        fx = cellWidth * static_cast<float>(maxY) / 2;
        fy = -cellHeight * static_cast<float>(maxX) / 2;
    }
    engine::Transform* own = GetTransform();
    for (size_t i = 0; i < own->ChildCount(); ++i) {
        engine::Transform* child = own->GetChild(i);
        child->SetLocalPosition(child->LocalPosition() - glm::vec3(fx, fy, 0.0f));
    }
}

}  // namespace game
