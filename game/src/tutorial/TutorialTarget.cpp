/*
 * Keeps references to a tutorial target's object and transform, and tells whether it is active in
 * the hierarchy.
 */
#include "game/tutorial/TutorialTarget.h"

#include "engine/scene/GameObject.h"

namespace game {

void TutorialTarget::Awake() {
    if (!CashedSceneObject) CashedSceneObject = GetGameObject();
    if (!CashedTransform) CashedTransform = GetTransform();
}

bool TutorialTarget::IsActive() const { return GetGameObject()->ActiveInHierarchy(); }

}  // namespace game
