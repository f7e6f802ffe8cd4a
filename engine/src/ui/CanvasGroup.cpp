/*
 * Combines the settings of the groups on an object and its ancestors into one answer. Alphas
 * multiply, while raycasts and interaction need the consent of every enabled group reached.
 * Without groups the answers are 1 and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Visits the enabled groups from `transform` upwards until one ignores its parents;
// stops early when the visitor returns false.
template <class Visit>
void ForEachGroupAbove(const Transform* transform, Visit visit) {
    for (const Transform* t = transform; t; t = t->Parent()) {
        for (const auto* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) continue;
            if (!visit(*group)) return;
            // Tested after the visit, so the ignoring group still counts itself: alpha 0.5 under a
            // parent of 0.5 gives 0.5, not 0.25.
            if (group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const Transform* transform) {
    float alpha = 1.0f;
    ForEachGroupAbove(transform, [&](const CanvasGroup& group) {
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const Transform* transform) {
    bool allowed = true;
    ForEachGroupAbove(transform, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const Transform* transform) {
    bool allowed = true;
    ForEachGroupAbove(transform, [&](const CanvasGroup& group) {
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

}  // namespace engine
