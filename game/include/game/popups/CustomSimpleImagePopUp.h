#pragma once

#include "engine/core/Ref.h"
#include "framework/popups/SimpleImagePopUpBase.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

// The game's picture card: the card flies, the whole pop-up fades with it. With CloseAll, closing
// it also leaves the page it was opened on (twice when that was not the main menu).
class CustomSimpleImagePopUp : public framework::SimpleImagePopUpBase {
public:
    engine::Ref<engine::Image> PopUpWidget;
    engine::Ref<engine::CanvasGroup> Container;
    bool CloseAll = false;

    engine::Transform* ObjectForOpenCloseAnimation() const override;
    void OnTick(float value) override;

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace game
