#pragma once

#include "engine/core/Ref.h"
#include "framework/layout/UICornerLayoutBase.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace framework {

// Pins its own rectangle into the chosen corner, DefaultMarginSize inside the screen edges
// whatever its pivot, and shapes an invisible touch area around it (ForManipulations), so that
// a small corner button is easy for a small finger to hit.
class UICornerLayout : public UICornerLayoutBase {
public:
    // The touch area, a child of the widget; made before the first frame when not configured.
    engine::Ref<engine::Image> ForManipulations;

    void Redraw() override;
    void ExtendCollider();

    // The anchor point of a corner: LeftTop (0, 1), LeftBottom (0, 0), RightBottom (1, 0);
    // every other value, the middles included, the right-top corner (1, 1).
    static glm::vec2 CornerAnchor(Position position);

protected:
    void Awake() override;
    void Start() override;

private:
    void CreateTouchArea();

    engine::Ref<engine::RectTransform> _widget;
};

}  // namespace framework
