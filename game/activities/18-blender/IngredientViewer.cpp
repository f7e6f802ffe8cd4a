/*
 * Blanks the image in Start and fills it when the controller's Initialized event delivers a
 * sprite.
 */
#include "IngredientViewer.h"

#include "IngredientController.h"
#include "engine/ui/Image.h"

namespace game {

void IngredientViewer::Awake() {
    image = GetComponent<engine::Image>();
    ingredientController = GetComponent<IngredientController>();
    if (ingredientController)
        ingredientController->Initialized.Subscribe(this, &IngredientViewer::OnInitialized);
}

void IngredientViewer::Start() {
    if (!image) return;
    // Init has to come after Start, because a picture delivered earlier is wiped here. Zero alpha
    // matters too: it keeps the image without a sprite from being seen.
    image->sprite = nullptr;
    image->color = glm::vec4(0.0f);
}

void IngredientViewer::OnDestroy() {
    if (ingredientController)
        ingredientController->Initialized.Unsubscribe(this, &IngredientViewer::OnInitialized);
}

void IngredientViewer::OnInitialized(int, std::shared_ptr<engine::Sprite> realSprite) {
    if (!image) return;
    image->color = glm::vec4(1.0f);
    image->sprite = std::move(realSprite);
}

}  // namespace game
