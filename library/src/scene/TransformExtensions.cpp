/*
 * Measures between transforms and writes their position, rotation and scale; null transforms are
 * ignored or answered with a neutral value. The Euler overloads convert the angles and pass on to
 * the quaternion ones, the resets go through the Euler ones, and the setters for a single axis
 * share SetPositionAxis.
 */
#include "library/scene/TransformExtensions.h"

#include "engine/scene/GameObject.h"

namespace library {

float TransformExtensions::GetDistanceTo(const engine::Transform* transform,
                                         const engine::Transform* target) {
    if (!transform || !target) return 0.0f;
    return glm::distance(transform->Position(), target->Position());
}

glm::vec3 TransformExtensions::GetDirectionTo(const engine::Transform* transform,
                                              const engine::Transform* target) {
    if (!transform || !target) return glm::vec3(0.0f);
    glm::vec3 difference = target->Position() - transform->Position();
    float length = glm::length(difference);
    // Two transforms in the same place have no direction, and dividing by zero would spread NaN,
    // so they give the zero vector. A difference of (3, 0, 4) has length 5 and gives (0.6, 0,
    // 0.8).
    return length > 0.0f ? difference / length : glm::vec3(0.0f);
}

bool TransformExtensions::CheckSideTo(const engine::Transform* transform, const glm::vec3& side,
                                      const glm::vec3& target) {
    if (!transform) return false;
    glm::vec3 worldSide = transform->TransformDirection(side);
    // The sign of the dot product tells on which side the target lies. For an unrotated transform
    // at the origin and side (1, 0, 0), target (2, 5, 0) gives 2 and is true, while (-2, 5, 0)
    // gives -2 and is false. A target exactly on the dividing plane counts as true.
    return glm::dot(worldSide, target - transform->Position()) >= 0.0f;
}

void TransformExtensions::SetGlobal(engine::Transform* transform, const glm::vec3& position,
                                    const glm::quat& rotation, const glm::vec3& scale) {
    if (!transform) return;
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    // Scale is written as local scale even here, so a parent's scale still acts on the result:
    // below a parent scaled by 2, a value of 1 appears as 2. ResetGlobal inherits this.
    transform->SetLocalScale(scale);
}

void TransformExtensions::SetGlobal(engine::Transform* transform, const glm::vec3& position,
                                    const glm::vec3& eulerAngles, const glm::vec3& scale) {
    SetGlobal(transform, position, engine::QuaternionFromEuler(eulerAngles), scale);
}

void TransformExtensions::SetLocal(engine::Transform* transform, const glm::vec3& position,
                                   const glm::quat& rotation, const glm::vec3& scale) {
    if (!transform) return;
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(scale);
}

void TransformExtensions::SetLocal(engine::Transform* transform, const glm::vec3& position,
                                   const glm::vec3& eulerAngles, const glm::vec3& scale) {
    SetLocal(transform, position, engine::QuaternionFromEuler(eulerAngles), scale);
}

void TransformExtensions::ResetLocal(engine::Transform* transform) {
    SetLocal(transform, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f));
}

void TransformExtensions::ResetGlobal(engine::Transform* transform) {
    SetGlobal(transform, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f));
}

void TransformExtensions::SetPosition_X(engine::Transform* transform, float value, Space space) {
    SetPositionAxis(transform, 0, value, space);
}

void TransformExtensions::SetPosition_Y(engine::Transform* transform, float value, Space space) {
    SetPositionAxis(transform, 1, value, space);
}

void TransformExtensions::SetPosition_Z(engine::Transform* transform, float value, Space space) {
    SetPositionAxis(transform, 2, value, space);
}

// Reads the whole vector, replaces one component and writes it back, so the other two survive in
// the chosen space: axis 1 with value 7 turns (1, 2, 3) into (1, 7, 3). The axis must be 0, 1 or
// 2.
void TransformExtensions::SetPositionAxis(engine::Transform* transform, int axis, float value,
                                          Space space) {
    if (!transform) return;
    if (space == Space::World) {
        glm::vec3 position = transform->Position();
        position[axis] = value;
        transform->SetPosition(position);
    } else {
        glm::vec3 position = transform->LocalPosition();
        position[axis] = value;
        transform->SetLocalPosition(position);
    }
}

// Searches depth first, so the whole branch of the first child is tried before the second child,
// and the first match wins when names repeat. The parent's own name is not compared, and inactive
// objects are found too.
engine::Transform* TransformExtensions::FindChildRecursive(const engine::Transform* parent,
                                                           std::string_view name) {
    if (!parent) return nullptr;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->GetGameObject()->Name() == name) return child;
        if (engine::Transform* found = FindChildRecursive(child, name)) return found;
    }
    return nullptr;
}

}  // namespace library
