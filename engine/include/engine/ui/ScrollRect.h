#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// Lets a finger drag `content` around inside `viewport` (which usually carries a RectMask2D
// and a transparent Image to catch drags on empty space). Buttons inside still get their
// clicks: a drag only begins beyond the EventSystem's threshold, and drags bubble up from
// the button to this component.
class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType {
        Clamped,  // the content never leaves the viewport's edges
        Elastic,  // it can be pulled past them and springs back
    };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;          // spring-back time in seconds
    bool inertia = true;              // the content glides on after a release
    float decelerationRate = 0.135f;  // share of the gliding speed left after one second
    Event<glm::vec2> onValueChanged;  // the normalized position, after it changed in a frame

    // 0 shows the content's left (bottom) end, 1 its right (top) end. Content no larger
    // than the viewport reads 0 and ignores a set.
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    // Viewport units per second.
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool IsDragging() const { return dragPointer_ != kNoPointer; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    static constexpr int kNoPointer = -1000;

    // Extents in the viewport's local space.
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 Size() const { return max - min; }
    };

    RectTransform* Viewport() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // The range the content's lower corner may take on one axis so that it covers the view;
    // content smaller than the view has one place, set by its pivot.
    glm::vec2 AllowedRange(int axis) const;
    glm::vec2 ViewportPoint(const glm::vec2& screenPoint) const;
    // Moves the content by a viewport-space offset.
    void MoveContent(const glm::vec2& offset);
    void MoveContentTo(const glm::vec2& lowerCorner);
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    glm::vec2 NormalizedPositions() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    float DragTarget(int axis, float wanted) const;
    float Glide(int axis, float position, float deltaTime);

    int dragPointer_ = kNoPointer;
    glm::vec2 pointerStart_{0.0f};  // viewport space
    glm::vec2 contentStart_{0.0f};  // the content's lower corner when the drag began
    glm::vec2 velocity_{0.0f};
    glm::vec2 previousCorner_{0.0f};
    glm::vec2 reportedPosition_{-1.0f};
};

}  // namespace engine
