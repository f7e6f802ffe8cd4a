#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class AudioSource;
}

namespace game {

// The click of a button, heard as soon as the finger goes down on it. The clip is the sound
// controller's, so every button clicks alike.
class ClickSound : public engine::MonoBehaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void PlayButtonClick();

protected:
    void Awake() override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace game
