#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic camera looking along its forward axis (+z) at the world. Its position and
// rotation come from its transform; it shows `orthographicSize` world units above and below its
// centre, and as much across as the screen's shape allows.
class Camera : public Behaviour {
public:
    float orthographicSize = 5.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // the clear colour
    // The layers whose sprites it draws, one bit per layer (bit n: layer n); all by default.
    int cullingMask = ~0;

    // Whether `layer` (0 to 31) is in the culling mask; no other layer is.
    bool SeesLayer(int layer) const;

    // The camera tagged "MainCamera", else the first enabled one; nullptr when there is none.
    static Camera* Main();

    // From world space to y-up screen pixels; z becomes the distance in front of the camera.
    glm::mat4 WorldToScreenMatrix() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    // `screenPoint.z` is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    // From the camera's plane through the screen point, along the view direction.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
