/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parent chain; nothing is cached, so a world read costs time in proportion to
 * depth. World setters convert back into the parent's space and write the local fields. The
 * hierarchy itself lives in GameObject: parent_ is a plain link, while children_ or the scene's
 * roots_ own the object, and SetParent and SetSiblingIndex move that ownership. Euler angles are
 * in degrees and only a view of the stored quaternion.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scene/Lifecycle.h"

namespace engine {

glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;  // z first, then x, then y
}

glm::vec3 EulerFromQuaternion(const glm::quat& q) {
    // Inverse of the y * x * z composition above.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // In the y * x * z matrix this element is -sin(x). Rounding can push it slightly past 1, where
    // asin gives NaN, hence the clamp.
    float sx = -m[2][1];
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // cos(x) is a factor of all four elements read here, so they carry the angles only while x
    // stays away from 90 degrees.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 only a combination of y and z can be recovered, so z is set to 0 and
        // y takes it all: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        // Brings the angle into 0 to 360: -30 becomes 330.
        if (degrees[i] < 0) degrees[i] += 360.0f;
        // Adding 360 to a tiny negative angle can round to exactly 360.0, so this test must come
        // second to turn it into 0.
        if (degrees[i] >= 360.0f) degrees[i] -= 360.0f;
    }
    return degrees;
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuaternion(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = QuaternionFromEuler(degrees);
}

glm::mat4 Transform::LocalMatrix() const {
    // Translation * rotation * scale, so a point is scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    Transform* parent = Parent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    // Only rotation applies, so the length is kept and position and scale have no effect.
    return Rotation() * direction;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& position) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products don't commute.
    localRotation_ = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuaternion(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuaternionFromEuler(degrees));
}

glm::vec3 Transform::LossyScale() const {
    Transform* parent = Parent();
    // Multiplies per axis and ignores rotation, so for a rotated object under an unevenly scaled
    // parent it is only an approximation.
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

Transform* Transform::Parent() const {
    GameObject* object = GetGameObject();
    return object && object->parent_ ? object->parent_->GetTransform() : nullptr;
}

// Moves the object with its subtree under another parent, or to the scene's roots for null. With
// worldPositionStays the local values are recomputed to keep the world pose; otherwise they stay
// as they are and the world pose changes with the parent.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* object = GetGameObject();
    if (!object || object->destroyed_) return;
    if (parent == Parent()) return;
    // A cycle would make the subtree own itself and the upward walks endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make '{0}' a child of its own descendant", object->Name());
        return;
    }
    GameObject* newOwner = parent ? parent->GetGameObject() : nullptr;
    if (newOwner && newOwner->destroyed_) return;

    // World values are read through the parent, so they must be taken before the object is
    // detached.
    glm::vec3 worldPosition = Position();
    glm::quat worldRotation = Rotation();
    glm::vec3 worldScale = LossyScale();
    bool wasActive = object->ActiveInHierarchy();

    std::unique_ptr<GameObject> owned = object->TakeOwnership();
    if (!owned) return;

    Scene* scene = object->scene_;
    if (newOwner) {
        object->parent_ = newOwner;
        newOwner->children_.push_back(std::move(owned));
        scene = newOwner->scene_;
    } else {
        object->parent_ = nullptr;
        scene->AddRoot(std::move(owned), scene->roots_.size());
    }
    // The subtree now belongs to the new parent's scene.
    std::vector<GameObject*> subtree{object};
    for (size_t i = 0; i < subtree.size(); ++i) {
        subtree[i]->scene_ = scene;
        for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
    }

    if (worldPositionStays) {
        SetRotation(worldRotation);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        for (int i = 0; i < 3; ++i) {
            // World scale 6 under a parent scale of 2 gives local 3. A zero parent scale can't be
            // divided out, so the world value is stored as it is.
            localScale_[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
        }
        SetPosition(worldPosition);
    }

    // Compared only after links, scene and pose are set, so that Lifecycle works on the finished
    // hierarchy.
    bool nowActive = object->ActiveInHierarchy();
    if (wasActive && !nowActive) Lifecycle::Deactivate(object);
    if (!wasActive && nowActive) Lifecycle::Refresh(object);
}

size_t Transform::ChildCount() const {
    GameObject* object = GetGameObject();
    return object ? object->children_.size() : 0;
}

Transform* Transform::GetChild(size_t index) const {
    GameObject* object = GetGameObject();
    if (!object || index >= object->children_.size()) return nullptr;
    return object->children_[index]->GetTransform();
}

size_t Transform::GetSiblingIndex() const {
    GameObject* object = GetGameObject();
    if (!object) return 0;
    const auto& siblings = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == object) return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(size_t index) {
    GameObject* object = GetGameObject();
    if (!object || (!object->parent_ && !object->scene_)) return;
    auto& siblings = object->parent_ ? object->parent_->children_ : object->scene_->roots_;
    size_t current = GetSiblingIndex();
    // The index means the position after the move. With A, B, C, D and A moved to 2, erasing gives
    // B, C, D and inserting at 2 gives B, C, A, D. The largest value let through, size - 1, is the
    // end of the shortened list, so the insert stays in range.
    if (index >= siblings.size()) index = siblings.size() - 1;
    if (index == current) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void Transform::SetAsLastSibling() {
    GameObject* object = GetGameObject();
    if (!object) return;
    size_t count = object->parent_  ? object->parent_->children_.size()
                   : object->scene_ ? object->scene_->roots_.size()
                                    : 1;
    SetSiblingIndex(count - 1);
}

// Takes one path segment per level: "Arm/Hand" looks for a direct child Arm, then for Hand among
// its children. The first live match is final, so a second Arm that holds the Hand isn't tried.
// Inactive objects are found too.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    // The <= lets a trailing slash yield a last, empty segment, which matches only a child with an
    // empty name.
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (size_t i = 0; i < current->ChildCount(); ++i) {
            Transform* child = current->GetChild(i);
            if (child->GetGameObject()->Name() == part && !child->GetGameObject()->IsDestroyed()) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

// A transform counts as its own child here; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

}  // namespace engine
