#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/buttons/UIImageButtonSimpleBase.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace framework {

// Shows PressedSprite on its object's image from pointer down to pointer up (wherever the
// pointer is released) and NormalSprite otherwise.
class UIImageButtonSimple : public UIImageButtonSimpleBase,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    std::shared_ptr<engine::Sprite> PressedSprite;
    std::shared_ptr<engine::Sprite> NormalSprite;

    void OnPress(bool pressed) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Ref<engine::Image> TargetImage;
};

}  // namespace framework
