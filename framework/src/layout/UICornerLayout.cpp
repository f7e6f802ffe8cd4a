/*
 * Pins a widget to one corner of its parent at a margin and sizes a touch area around it. Awake
 * finds the widget's rect, Start makes a touch area if none was assigned, and the base class then
 * drives Redraw. Redraw places the widget first and ends with ExtendCollider, which reads the
 * widget's new anchors.
 */
#include "framework/layout/UICornerLayout.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace framework {

void UICornerLayout::Awake() {
    _widget = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!_widget) {
        engine::Log::Error("UICornerLayout on '{0}' cannot find its RectTransform",
                           GetGameObject()->Name());
    }
}

void UICornerLayout::Start() {
    // Must come before the base Start, whose Redraw already lays out the touch area.
    if (!ForManipulations && _widget) CreateTouchArea();
    UICornerLayoutBase::Start();
}

void UICornerLayout::CreateTouchArea() {
    engine::GameObject* area = engine::GameObject::CreateUI("ForManipulations", GetTransform());
    area->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    auto* image = area->AddComponent<engine::Image>();
    // Fully transparent, but a raycast target: it catches touches for the widget.
    image->color = {0.0f, 0.0f, 0.0f, 0.0f};
    ForManipulations = image;
}

glm::vec2 UICornerLayout::CornerAnchor(Position position) {
    switch (position) {
        case Position::LeftTop: return {0.0f, 1.0f};
        case Position::LeftBottom: return {0.0f, 0.0f};
        case Position::RightBottom: return {1.0f, 0.0f};
        // The remaining corner, right top, is the default.
        default: return {1.0f, 1.0f};
    }
}

void UICornerLayout::Redraw() {
    engine::RectTransform* widget = _widget.Get();
    if (!widget) return;
    glm::vec2 anchor = CornerAnchor(PositionLayout);
    widget->anchorMin = anchor;
    widget->anchorMax = anchor;
    glm::vec2 size = widget->Size();
    // Distance from the corner to the pivot. For a 100 x 50 widget with a centred pivot at the
    // right top this is (-50, -25); margins of 10 and 20 then give the position (-60, -45).
    glm::vec2 fromPivot = size * (widget->pivot - anchor);
    // The margin points inward: negative at the right and top, positive at the left and bottom.
    glm::vec2 margin{DefaultMarginSize.x * (1.0f - 2.0f * anchor.x),
                     DefaultMarginSize.y * (anchor.y == 1.0f ? -1.0f : 1.0f)};
    widget->anchoredPosition = fromPivot + margin;
    ExtendCollider();
}

void UICornerLayout::ExtendCollider() {
    engine::Image* image = ForManipulations.Get();
    engine::RectTransform* widget = _widget.Get();
    if (!image || !widget) return;
    engine::RectTransform* area = image->GetRectTransform();
    if (!area) return;
    glm::vec2 size = widget->Size();
    area->pivot = {0.5f, 0.5f};
    area->anchoredPosition = {0.0f, 0.0f};
    glm::vec2 anchor{0.5f, 0.5f};
    switch (ColliderExtensionMode) {
        // The part is added on both sides of each axis: 0.25 multiplies the size by 1.5.
        case BoxColliderExtension::Equally: size *= 2.0f * BoxColliderExtensionPart + 1.0f; break;
        case BoxColliderExtension::FillCorner:
            // The widget's inner corner, from which the area reaches out to the screen corner.
            anchor = glm::vec2(1.0f) - widget->anchorMin;
            size += DefaultMarginSize;
            // For the right top corner the anchor is (0, 0). A 100 x 50 widget with margins 10 and
            // 20 gives an area of 110 x 70 centred at (55, 35), which starts at the widget's lower
            // left and ends at the screen corner.
            area->anchoredPosition = size * (glm::vec2(0.5f) - anchor);
            break;
        case BoxColliderExtension::EquallyAndFillCorner: size += 2.0f * DefaultMarginSize; break;
        default: break;
    }
    area->anchorMin = anchor;
    area->anchorMax = anchor;
    // Both anchors are the same point, so sizeDelta is the full size.
    area->sizeDelta = size;
}

}  // namespace framework
