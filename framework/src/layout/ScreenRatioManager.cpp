/*
 * Slides objects between two local positions as the screen ratio goes from DefaultScreenRatio to
 * MaxScreenRatio. Awake caches the starting positions before moving anything, because
 * UpdatePositions blends from them.
 */
#include "framework/layout/ScreenRatioManager.h"

#include <algorithm>

#include "framework/layout/Stretch.h"

namespace framework {

void ScreenRatioManager::Awake() {
    CachePositions();
    UpdatePositions();
}

// Calling this after a move would make the moved position the new starting point.
void ScreenRatioManager::CachePositions() {
    for (MoveRule& rule : MoveRules) {
        if (engine::Transform* object = rule.ObjectToMove.Get()) {
            rule.DefaultLocalPosition = object->LocalPosition();
        }
    }
}

float ScreenRatioManager::Progress(float ratio) const {
    float range = MaxScreenRatio - DefaultScreenRatio;
    // An empty or reversed range cannot be divided by, so the blend becomes a step at
    // MaxScreenRatio.
    if (range <= 0.0f) return ratio >= MaxScreenRatio ? 1.0f : 0.0f;
    // With limits 1.5 and 2.0, a ratio of 1.75 gives 0.5.
    return std::clamp((ratio - DefaultScreenRatio) / range, 0.0f, 1.0f);
}

void ScreenRatioManager::UpdatePositions() {
    glm::vec2 screen = Stretch::ScreenSize();
    if (screen.y <= 0.0f) return;
    float t = Progress(screen.x / screen.y);
    for (const MoveRule& rule : MoveRules) {
        if (engine::Transform* object = rule.ObjectToMove.Get()) {
            object->SetLocalPosition(glm::mix(rule.DefaultLocalPosition, rule.MaxLocalPosition, t));
        }
    }
}

}  // namespace framework
