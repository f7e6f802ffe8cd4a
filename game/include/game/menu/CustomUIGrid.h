#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

// Lays its direct children out in rows or columns of fixed cells, centred on itself.
class CustomUIGrid : public engine::MonoBehaviour {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1, CellSnap = 2 };

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;  // 0 or less: no limit
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool animateSmoothly = false;
    bool hideInactive = false;

    void Reposition();
    std::vector<engine::Transform*> GetChildList() const;
    virtual void ResetPosition(const std::vector<engine::Transform*>& list);

protected:
    void Start() override { Reposition(); }
};

}  // namespace game
