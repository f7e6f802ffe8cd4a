/*
 * Converts points between world space and screen pixels for an orthographic view, and registers
 * the camera with the current renderer while it is enabled. The conversions share one matrix,
 * rebuilt on each call from the transform, orthographicSize and the current screen size, so
 * nothing has to be refreshed when these change.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* Camera::Main() {
    if (Renderer* renderer = Renderer::Current()) return renderer->MainCamera();
    return nullptr;
}

bool Camera::SeesLayer(int layer) const {
    if (layer < 0 || layer > 31) return false;
    // The check above keeps the shift within the 32 bits; the unsigned cast keeps bit 31 from
    // acting as a sign.
    return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

void Camera::OnEnable() {
    if (Renderer* renderer = Renderer::Current()) renderer->AddCamera(this);
}

void Camera::OnDisable() {
    if (Renderer* renderer = Renderer::Current()) renderer->RemoveCamera(this);
}

glm::mat4 Camera::WorldToScreenMatrix() const {
    const Transform* transform = GetTransform();
    // Only position and rotation place the view; the camera's scale does not zoom.
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), transform->Position()) *
                              glm::mat4_cast(transform->Rotation());
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
    // orthographicSize is half the visible height in world units: 5 on a 600 pixel high screen
    // gives 600 / 10 = 60 pixels per unit.
    float pixelsPerUnit = orthographicSize > 0.0f ? height / (2.0f * orthographicSize) : 1.0f;
    glm::mat4 toScreen = glm::translate(glm::mat4(1.0f), {width * 0.5f, height * 0.5f, 0.0f});
    toScreen = glm::scale(toScreen, {pixelsPerUnit, pixelsPerUnit, 1.0f});
    // Read right to left: into camera space, scaled to pixels, then moved so the camera's position
    // lands mid-screen. Y is not flipped, so it grows upwards.
    return toScreen * glm::inverse(cameraToWorld);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToScreenMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    return glm::vec3(glm::inverse(WorldToScreenMatrix()) * glm::vec4(screenPoint, 1.0f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    Ray ray;
    ray.origin = ScreenToWorldPoint({screenPoint, 0.0f});
    ray.direction = glm::normalize(GetTransform()->Rotation() * glm::vec3(0.0f, 0.0f, 1.0f));
    return ray;
}

}  // namespace engine
