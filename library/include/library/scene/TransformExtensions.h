#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "engine/scene/Transform.h"

namespace library {

// Shortcuts over a transform's placement. Every operation ignores a missing transform.
class TransformExtensions {
public:
    // Which position a single-coordinate setter changes: the local or the world one.
    enum class Space { Self, World };

    static float GetDistanceTo(const engine::Transform* transform, const engine::Transform* target);
    // Unit vector towards the target; zero when both stand at the same place.
    static glm::vec3 GetDirectionTo(const engine::Transform* transform,
                                    const engine::Transform* target);
    // Whether `target` lies on the half-space of `side` (a direction in the transform's own
    // space), the boundary included.
    static bool CheckSideTo(const engine::Transform* transform, const glm::vec3& side,
                            const glm::vec3& target);

    // World position and rotation, and the local scale.
    static void SetGlobal(engine::Transform* transform, const glm::vec3& position,
                          const glm::quat& rotation, const glm::vec3& scale);
    static void SetGlobal(engine::Transform* transform, const glm::vec3& position,
                          const glm::vec3& eulerAngles, const glm::vec3& scale);
    static void SetLocal(engine::Transform* transform, const glm::vec3& position,
                         const glm::quat& rotation, const glm::vec3& scale);
    static void SetLocal(engine::Transform* transform, const glm::vec3& position,
                         const glm::vec3& eulerAngles, const glm::vec3& scale);
    // Zero position, no rotation, unit local scale: locally, or in world space.
    static void ResetLocal(engine::Transform* transform);
    static void ResetGlobal(engine::Transform* transform);

    static void SetPosition_X(engine::Transform* transform, float value, Space space);
    static void SetPosition_Y(engine::Transform* transform, float value, Space space);
    static void SetPosition_Z(engine::Transform* transform, float value, Space space);

    // Depth first, in sibling order: a child of that name, else the first match in its subtree.
    static engine::Transform* FindChildRecursive(const engine::Transform* parent,
                                                 std::string_view name);

private:
    static void SetPositionAxis(engine::Transform* transform, int axis, float value, Space space);
};

}  // namespace library
