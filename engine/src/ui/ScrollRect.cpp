/*
 * Scrolls content inside a viewport by dragging, gliding and springing back. Positions are the
 * content's lower corner in the viewport's local space, and nearly all movement goes through
 * MoveContentTo. A drag stores its starting points, OnDrag places the content from them, and
 * LateUpdate measures the speed that Glide uses after release. LateUpdate also reports changed
 * normalized positions, once a frame at most.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

constexpr float kStoppedSpeed = 1.0f;  // viewport units per second

// How far pulled content actually moves: less and less the further it is pulled, and never
// more than one view size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // Pulling by a full view of 100 moves the content 100 * (1 - 1 / 1.55), about 35; the sign is
    // put back below.
    float pulled = 1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without the cost of the real function and stays between 0 and 1 for
    // long frames, so the spring cannot blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True once the step reaches or passes the target from the side it came from; stopping there
    // prevents swinging around it.
    if ((target > current) == (output > target)) {
        velocity = 0.0f;
        return target;
    }
    return output;
}

}  // namespace

void ScrollRect::Start() {
    const std::string& name = GetGameObject()->Name();
    if (!content) Log::Warning("ScrollRect on '{0}' has no content to scroll", name);
    if (!Viewport()) Log::Warning("ScrollRect on '{0}' has no viewport rectangle", name);
    if (content && Viewport()) previousCorner_ = ContentBounds().min;
    // Taken as already reported, so onValueChanged stays quiet until the position differs from the
    // starting one.
    reportedPosition_ = NormalizedPositions();
}

// Forgetting the pointer ends the drag: later drag events with its id no longer match and are
// ignored.
void ScrollRect::OnDisable() {
    dragPointer_ = kNoPointer;
    velocity_ = glm::vec2(0.0f);
}

// Falls back to the object's own rectangle and can return null, so callers check it before using
// the bounds helpers.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* explicitViewport = viewport.Get()) return explicitViewport;
    return dynamic_cast<RectTransform*>(GetTransform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    glm::vec4 r = Viewport()->Rect();
    return {{r.x, r.y}, {r.x + r.z, r.y + r.w}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = Viewport();
    // Starts inside out, so the first corner sets both ends.
    Bounds bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : content->WorldCorners()) {
        glm::vec2 local(view->InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    return bounds;
}

// Lowest and highest allowed position of the content's lower corner. A view from 0 to 100 with
// content of 300 gives -200 to 0. Content smaller than the view has a single place, set by its
// pivot: size 40 with pivot 0.5 rests at 30.
glm::vec2 ScrollRect::AllowedRange(int axis) const {
    Bounds view = ViewBounds();
    float viewSize = view.Size()[axis];
    float contentSize = ContentBounds().Size()[axis];
    if (contentSize >= viewSize) return {view.max[axis] - contentSize, view.min[axis]};
    float place = view.min[axis] + (viewSize - contentSize) * content->pivot[axis];
    return {place, place};
}

glm::vec2 ScrollRect::ViewportPoint(const glm::vec2& screenPoint) const {
    return glm::vec2(Viewport()->InverseTransformPoint(glm::vec3(screenPoint, 0.0f)));
}

void ScrollRect::MoveContent(const glm::vec2& offset) {
    if (offset == glm::vec2(0.0f)) return;
    // anchoredPosition lives in the content parent's space, which may be scaled or
    // turned relative to the viewport.
    glm::vec4 world = Viewport()->LocalToWorldMatrix() * glm::vec4(offset, 0.0f, 0.0f);
    Transform* parent = content->Parent();
    glm::vec4 local = parent ? parent->WorldToLocalMatrix() * world : world;
    content->anchoredPosition += glm::vec2(local);
}

void ScrollRect::MoveContentTo(const glm::vec2& lowerCorner) {
    MoveContent(lowerCorner - ContentBounds().min);
}

float ScrollRect::NormalizedPosition(int axis) const {
    if (!content || !Viewport()) return 0.0f;
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    if (hidden <= 0.0f) return 0.0f;
    // 0 means the lower edges meet, 1 the upper ones: with 200 hidden and the corner 50 below the
    // view's, it is 0.25. Content pulled past an edge reads outside 0 to 1.
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    if (!content || !Viewport()) return;
    // Checked before the clamp, which would let a NaN through because all its comparisons are
    // false.
    if (std::isnan(value)) {
        Log::Warning("ScrollRect on '{0}': normalized position is not a number; using 0",
                     GetGameObject()->Name());
        value = 0.0f;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    Bounds view = ViewBounds();
    Bounds bounds = ContentBounds();
    float hidden = bounds.Size()[axis] - view.Size()[axis];
    if (hidden <= 0.0f) return;
    glm::vec2 corner = bounds.min;
    corner[axis] = view.min[axis] - value * hidden;
    MoveContentTo(corner);
    velocity_[axis] = 0.0f;
    // Without this, a drag in progress would take the jump for finger movement and turn it into
    // speed.
    previousCorner_[axis] = corner[axis];
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A finger laid on gliding content stops it, as on a phone.
    if (!IsDragging()) velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // One finger at a time moves the content; a second one is ignored until the first lifts.
    if (IsDragging() || !content || !Viewport()) return;
    dragPointer_ = eventData.pointerId;
    // From the press position, not the current one: the content stays under the finger
    // instead of lagging by the drag threshold.
    pointerStart_ = ViewportPoint(eventData.pressPosition);
    contentStart_ = ContentBounds().min;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (eventData.pointerId != dragPointer_ || !content || !Viewport()) return;
    // Counted from the start of the drag and not from the last event, so rubber-band shortening
    // does not add up and the content meets the finger again on the way back.
    glm::vec2 wanted = contentStart_ + ViewportPoint(eventData.position) - pointerStart_;
    glm::vec2 corner = ContentBounds().min;
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) corner[axis] = DragTarget(axis, wanted[axis]);
    }
    MoveContentTo(corner);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.pointerId == dragPointer_) dragPointer_ = kNoPointer;
}

// Inside the range the finger is followed exactly. With a range of -200 to 0 and a view of 100, a
// wanted 50 becomes 0 when clamped and about 21.6 otherwise.
float ScrollRect::DragTarget(int axis, float wanted) const {
    glm::vec2 range = AllowedRange(axis);
    if (wanted >= range.x && wanted <= range.y) return wanted;
    float edge = wanted < range.x ? range.x : range.y;
    if (movementType == MovementType::Clamped) return edge;
    return edge + RubberDelta(wanted - edge, ViewBounds().Size()[axis]);
}

void ScrollRect::LateUpdate() {
    if (!content || !Viewport()) return;
    float dt = Time::UnscaledDeltaTime();
    glm::vec2 corner = ContentBounds().min;
    if (IsDragging()) {
        if (dt > 0.0f) {
            glm::vec2 measured = (corner - previousCorner_) / dt;
            // Blends in a share of the latest speed, 16% at 0.016 s, so one uneven frame does not
            // decide the throw. From 0.1 s on the measurement replaces the old speed.
            velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10.0f));
        }
    } else if (dt > 0.0f) {
        for (int axis = 0; axis < 2; ++axis) {
            if (Scrolls(axis)) {
                corner[axis] = Glide(axis, corner[axis], dt);
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        MoveContentTo(corner);
    }
    previousCorner_ = corner;

    glm::vec2 position = NormalizedPositions();
    if (position != reportedPosition_) {
        // Stored before raising, so if a handler moves the content, the next LateUpdate sees the
        // difference and reports it.
        reportedPosition_ = position;
        onValueChanged.Raise(position);
    }
}

// Moves one axis for one frame. Elastic content outside its range springs back, otherwise inertia
// carries it on; `speed` refers to velocity_, so changes last into the next frame.
float ScrollRect::Glide(int axis, float position, float deltaTime) {
    glm::vec2 range = AllowedRange(axis);
    float inside = std::clamp(position, range.x, range.y);
    float& speed = velocity_[axis];
    if (movementType == MovementType::Elastic && inside != position) {
        position = SmoothDamp(position, inside, speed, elasticity, deltaTime);
    } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: 0.1
        // leaves a tenth, whether in 30 steps or 60.
        speed *= std::pow(decelerationRate, deltaTime);
        position += speed * deltaTime;
    } else {
        speed = 0.0f;
    }
    if (std::abs(speed) < kStoppedSpeed) speed = 0.0f;
    if (movementType == MovementType::Clamped) {
        float clamped = std::clamp(position, range.x, range.y);
        // Hitting an edge ends the glide, or the speed would keep pushing against it.
        if (clamped != position) speed = 0.0f;
        position = clamped;
    }
    return position;
}

}  // namespace engine
