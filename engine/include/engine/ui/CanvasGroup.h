#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Transform;

// Fades, locks or hides from pointers a whole UI subtree at once.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;        // multiplies the alpha of every graphic below
    bool interactable = true;  // Buttons below are not interactable when any group above says false
    bool blocksRaycasts = true;       // when false, no graphic below is hit
    bool ignoreParentGroups = false;  // groups above this one do not count for its subtree

    // The combined effect of the enabled groups on `transform` and above it
    // (stopping after a group that ignores its parents).
    static float EffectiveAlpha(const Transform* transform);
    static bool AllowsRaycasts(const Transform* transform);
    static bool AllowsInteraction(const Transform* transform);
};

}  // namespace engine
