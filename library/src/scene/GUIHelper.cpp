#include "library/scene/GUIHelper.h"

#include <utility>

namespace library {

void GUIHelper::SetImageSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    if (image) image->sprite = std::move(sprite);
}

void GUIHelper::SetImageColor(engine::Image* image, const glm::vec4& color) {
    if (image) image->color = color;
}

void GUIHelper::SetButtonInteractable(engine::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

void GUIHelper::SetSlider(engine::Slider* slider, float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace library
