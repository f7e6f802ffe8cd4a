#include "library/scene/SceneObjectHelper.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace library {
namespace {
constexpr int kLayerCount = 32;
}

glm::vec3 SceneObjectHelper::ScreenToWorld(const glm::vec2& screenPosition, int layer) {
    engine::RaycastHit hit;
    if (!RaycastFromMainCamera(screenPosition, layer, hit,
                               "Failed to covert screen to world due to null main camera!")) {
        // A missing camera, a layer out of range and a ray that hits nothing all give the zero
        // vector, which looks the same as a hit at the origin. Callers that must tell them apart
        // need the bool of RaycastFromMainCamera.
        return glm::vec3(0.0f);
    }
    return hit.point;
}

engine::Camera* SceneObjectHelper::FindCameraForLayer(int layer) {
    for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>(false)) {
        if (camera->IsActiveAndEnabled() && camera->SeesLayer(layer)) return camera;
    }
    return nullptr;
}

bool SceneObjectHelper::RaycastFromMainCamera(const glm::vec2& screenPosition, int layer,
                                              engine::RaycastHit& hit,
                                              const char* noCameraWarning) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning(noCameraWarning);
        return false;
    }
    int layerMask = engine::Physics::kAllLayers;
    if (layer != kAnyLayer) {
        if (layer < 0 || layer >= kLayerCount) {
            engine::Log::Warning("Picking on layer {0}, which does not exist, hits nothing", layer);
            return false;
        }
        // The mask holds one bit for each layer, so layer 3 gives 1 << 3 = 8. The range check has
        // to come first, because shifting by a negative amount or by 32 is undefined.
        layerMask = 1 << layer;
    }
    return engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit,
                                    engine::Physics::kInfinity, layerMask);
}

void SceneObjectHelper::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SceneObjectHelper::SetActive(const engine::Component* component, bool active) {
    if (component) SetActive(component->GetGameObject(), active);
}

}  // namespace library
