#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

// The tutorial hand: its state machine, and the picture that a drag hand carries.
class TutorialController : public engine::MonoBehaviour {
public:
    // The hand's animation states.
    static constexpr const char* AppearsState = "hand_Appears";
    static constexpr const char* TapsState = "hand_Taps";
    static constexpr const char* IdleState = "hand_Idle";
    static constexpr const char* SwipeState = "hand_swipe";

    engine::Ref<engine::Animator> StateMachine;
    engine::Ref<engine::GameObject> CashedSceneObject;
    engine::Ref<engine::Transform> CashedTransform;
    // Moves with a drag hand's finger; empty on the tap hand.
    engine::Ref<engine::Image> DraggableImage;

    // Activates the hand and plays it from its appearance, also when it is already shown.
    void Show();
    void Hide();
    bool IsShown() const;
    // The drag hand carries this picture at its native size; nothing for no picture.
    void Carry(const std::shared_ptr<engine::Sprite>& sprite);

protected:
    void Awake() override;
};

}  // namespace game
