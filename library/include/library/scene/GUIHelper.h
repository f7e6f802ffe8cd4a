#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace library {

// User-interface setters that do nothing when the element is missing.
class GUIHelper {
public:
    // Shows the message's text form (numbers in decimal, booleans as True/False).
    template <class Message>
    static void SetText(engine::Text* text, const Message& message) {
        if (text) text->text = engine::Format("{0}", message);
    }
    static void SetImageSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    static void SetImageColor(engine::Image* image, const glm::vec4& color);
    static void SetButtonInteractable(engine::Button* button, bool interactable);
    // Sets the slider's value as a drag would (kept inside its limits, raising its change).
    static void SetSlider(engine::Slider* slider, float value);
};

}  // namespace library
