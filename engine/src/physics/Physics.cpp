/*
 * Casts rays against the scene's box colliders. RaycastAll normalises the direction, tests the
 * boxes whose layer is in the mask and sorts the hits by distance; Raycast takes the first of them
 * and leaves hit untouched on a miss.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Find.h"

namespace engine {
namespace {
bool InLayerMask(const GameObject& object, int layerMask) {
    int layer = object.Layer();
    // Shifting by 32 or more is undefined, hence the range check. Layer 3 with mask 8 passes, as 8
    // >> 3 is 1.
    if (layer < 0 || layer >= 32) return false;
    return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !std::isfinite(length)) {
        Log::Warning("Raycast with direction ({0}, {1}, {2}) hits nothing", ray.direction.x,
                     ray.direction.y, ray.direction.z);
        return hits;
    }
    // With unit length the ray parameter is the world distance, which Intersect compares with
    // maxDistance.
    Ray unit{ray.origin, ray.direction / length};
    for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
        if (!InLayerMask(*box->GetGameObject(), layerMask)) continue;
        if (std::optional<float> distance = box->Intersect(unit, maxDistance)) {
            hits.push_back({box, unit.PointAt(*distance), *distance});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    return hits;
}

}  // namespace engine
