#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "framework/layout/BoxColliderExtension.h"
#include "framework/layout/Position.h"

namespace framework {

// Pins a widget into a screen corner; the subclass decides how (Redraw).
class UICornerLayoutBase : public engine::MonoBehaviour {
public:
    Position PositionLayout = Position::LeftBottom;
    // Distance of the widget's outer edges from the screen edges.
    glm::vec2 DefaultMarginSize{10.0f, 10.0f};
    BoxColliderExtension ColliderExtensionMode = BoxColliderExtension::None;
    // For Equally: the share of the widget's size added on each side.
    float BoxColliderExtensionPart = 0.1f;
    // Lay out once before the first frame; false: again every frame.
    bool RunOnlyOnce = true;

    virtual void Redraw() = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace framework
