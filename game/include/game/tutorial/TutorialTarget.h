#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/tutorial/TutorialAction.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

// Marks an object that the tutorial hand may point at.
class TutorialTarget : public engine::MonoBehaviour {
public:
    // Where the tap hand stands from the target, in percent of the screen height.
    glm::vec2 AnimationOffset{0.0f};
    // The target's own object and transform, taken at creation unless set before.
    engine::Ref<engine::GameObject> CashedSceneObject;
    engine::Ref<engine::Transform> CashedTransform;
    // The picture a drag hand carries.
    engine::Ref<engine::Image> ItemImage;
    // A completed target gets no hint.
    bool Completed = false;
    game::TutorialAction TutorialAction = game::TutorialAction::Tap;

    // Whether the target's object is active in the hierarchy.
    bool IsActive() const;

protected:
    void Awake() override;
};

}  // namespace game
