/*
 * Places a rectangle relative to its parent's rectangle. Size and position are not stored but
 * worked out on demand from the anchors, pivot, sizeDelta and anchoredPosition, asking up the
 * chain of parents, so a change in a parent shows at once. Without a rectangular parent, the
 * anchors have no effect.
 */
#include "engine/scene/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

glm::vec2 RectTransform::Size() const {
    RectTransform* parent = ParentRect();
    if (!parent) return sizeDelta;
    glm::vec2 parentSize = parent->Size();
    // A parent 200 wide with anchors at 0.25 and 0.75 gives 100, and a sizeDelta of 10 makes it
    // 110.
    return sizeDelta + (anchorMax - anchorMin) * parentSize;
}

void RectTransform::SetSize(const glm::vec2& size) {
    RectTransform* parent = ParentRect();
    glm::vec2 parentSize = parent ? parent->Size() : glm::vec2(0.0f);
    // The inverse of Size(): 110 wanted with 100 from the anchors stores 10. The anchors stay as
    // they are.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

glm::vec4 RectTransform::Rect() const {
    glm::vec2 size = Size();
    // Minimum corner, then size, with the pivot as origin: 100 x 50 with a centred pivot gives
    // -50, -25, 100, 50.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec3 RectTransform::AnchoredLocalPosition() const {
    RectTransform* parent = ParentRect();
    float z = StoredLocalPosition().z;
    if (!parent) {
        glm::vec3 stored = StoredLocalPosition();
        return {stored.x + anchoredPosition.x, stored.y + anchoredPosition.y, z};
    }
    // The anchor reference: the point between the anchors at this rectangle's pivot,
    // in the parent's local space (whose origin is the parent's pivot).
    glm::vec4 parentRect = parent->Rect();
    glm::vec2 parentMin{parentRect.x, parentRect.y};
    glm::vec2 parentSize{parentRect.z, parentRect.w};
    glm::vec2 anchorLow = parentMin + anchorMin * parentSize;
    glm::vec2 anchorHigh = parentMin + anchorMax * parentSize;
    // With a parent from -100 to 100, anchors 0 and 1 and pivot 0.5, the reference is 0.
    glm::vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
    glm::vec2 position = reference + anchoredPosition;
    return {position.x, position.y, z};
}

glm::vec3 RectTransform::LocalPosition() const { return AnchoredLocalPosition(); }

void RectTransform::SetLocalPosition(const glm::vec3& position) {
    glm::vec3 current = AnchoredLocalPosition();
    // Adds just the difference, so the anchors are kept and LocalPosition() then gives the wanted
    // x and y. Depth has no anchor and goes into the stored position.
    anchoredPosition += glm::vec2(position.x - current.x, position.y - current.y);
    glm::vec3 stored = StoredLocalPosition();
    StoreLocalPosition({stored.x, stored.y, position.z});
}

glm::mat4 RectTransform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), AnchoredLocalPosition());
    m *= glm::mat4_cast(LocalRotation());
    return glm::scale(m, LocalScale());
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    glm::vec4 r = Rect();
    glm::mat4 world = LocalToWorldMatrix();
    auto at = [&](float x, float y) { return glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)); };
    // Goes round the edge from the minimum corner, first along y.
    return {at(r.x, r.y), at(r.x, r.y + r.w), at(r.x + r.z, r.y + r.w), at(r.x + r.z, r.y)};
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& point) const {
    // Testing in local space covers rotation and scale; points on the edge count as inside.
    glm::mat4 toLocal = glm::inverse(LocalToWorldMatrix());
    glm::vec3 local = glm::vec3(toLocal * glm::vec4(point, 0.0f, 1.0f));
    glm::vec4 r = Rect();
    return local.x >= r.x && local.x <= r.x + r.z && local.y >= r.y && local.y <= r.y + r.w;
}

}  // namespace engine
