#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class AudioClip;
}

namespace framework {

// Plays a clip through the application's media player when the pointer does what `trigger`
// names to this element. Every other sound of the media player stops.
class UIPlaySound : public engine::MonoBehaviour,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler,
                    public engine::IPointerEnterHandler {
public:
    enum class Trigger {
        OnClick = 0,
        OnPointerOver = 1,
        OnPointerOut = 2,
        OnPress = 3,
        OnRelease = 4
    };

    std::shared_ptr<engine::AudioClip> audioClip;
    Trigger trigger = Trigger::OnPress;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;

    virtual void PlaySound();

private:
    void PlayOn(Trigger happened);
};

}  // namespace framework
