#pragma once

#include <glm/glm.hpp>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
class Camera;
}

namespace library {

// Scene-wide searches, picking under a screen point, and null-safe activation. T may be an
// interface. Picking casts a ray of unlimited length from the main camera through the point
// against the 3D box colliders, optionally only those on one layer.
class SceneObjectHelper {
public:
    static constexpr int kAnyLayer = -1;

    // The first component on an active object of the loaded scenes that implements T.
    template <class T>
    static T* FindGenericComponent() {
        return engine::FindObjectOfType<T>(false);
    }
    template <class T>
    static std::vector<T*> FindGenericComponents() {
        return engine::FindObjectsOfType<T>(false);
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        return engine::FindObjectsOfType<T>(includeInactive);
    }
    // The first T on an active object.
    template <class T>
    static T* FindActive() {
        return engine::FindObjectOfType<T>(false);
    }

    // The element (a component pointer or reference) whose object stands closest to
    // `transform`; the earlier one wins a tie. Empty for an empty sequence.
    template <class Range>
    static auto FindNearest(const Range& objects, const engine::Transform* transform) {
        std::remove_cvref_t<decltype(*std::begin(objects))> nearest{};
        if (!transform) return nearest;
        glm::vec3 origin = transform->Position();
        bool found = false;
        float nearestDistance = 0.0f;
        for (const auto& element : objects) {
            if (!element) continue;
            float distance = glm::distance(element->GetTransform()->Position(), origin);
            if (!found || distance < nearestDistance) {
                nearest = element;
                nearestDistance = distance;
                found = true;
            }
        }
        return nearest;
    }

    // The T on the object whose collider the ray hits first; nullptr without a hit or camera.
    template <class T>
    static T* GetComponentAt(const glm::vec2& screenPosition, int layer = kAnyLayer) {
        engine::RaycastHit hit;
        if (!RaycastFromMainCamera(screenPosition, layer, hit,
                                   "Failed to get component due to null main camera!")) {
            return nullptr;
        }
        return hit.collider->GetComponent<T>();
    }
    // The same; C++ look-ups already find interfaces.
    template <class T>
    static T* GetGenericComponentAt(const glm::vec2& screenPosition, int layer = kAnyLayer) {
        return GetComponentAt<T>(screenPosition, layer);
    }
    // The world point the ray hits first; zero without a hit or camera.
    static glm::vec3 ScreenToWorld(const glm::vec2& screenPosition, int layer = kAnyLayer);

    // The first camera on an active object, enabled, whose culling mask holds `layer`;
    // nullptr when there is none.
    static engine::Camera* FindCameraForLayer(int layer);

    static void SetActive(engine::GameObject* object, bool active);
    static void SetActive(const engine::Component* component, bool active);

private:
    // Casts the ray; logs `noCameraWarning` when there is no main camera.
    static bool RaycastFromMainCamera(const glm::vec2& screenPosition, int layer,
                                      engine::RaycastHit& hit, const char* noCameraWarning);
};

}  // namespace library
