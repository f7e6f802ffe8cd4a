/*
 * Switches a tutorial hint's object on and off, plays its appear state at each showing, and swaps
 * the picture it carries.
 */
#include "game/tutorial/TutorialController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void TutorialController::Awake() {
    // References assigned before Awake are kept; just the unset ones are looked up.
    if (!CashedSceneObject) CashedSceneObject = GetGameObject();
    if (!CashedTransform) CashedTransform = GetTransform();
    if (!StateMachine) StateMachine = GetComponent<engine::Animator>();
}

void TutorialController::Show() {
    GetGameObject()->SetActive(true);
    if (StateMachine) StateMachine->Play(AppearsState);
}

void TutorialController::Hide() { GetGameObject()->SetActive(false); }

// False while a parent is inactive, even after Show.
bool TutorialController::IsShown() const { return GetGameObject()->ActiveInHierarchy(); }

void TutorialController::Carry(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::Image* image = DraggableImage.Get();
    if (!image) return;
    image->sprite = sprite;
    if (sprite) image->SetNativeSize();
    // An image without a sprite would draw a plain rectangle.
    image->GetGameObject()->SetActive(sprite != nullptr);
}

}  // namespace game
