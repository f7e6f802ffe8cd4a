#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/popups/ImagePopUpBase.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace framework {

// The framework's image pop-up: the picture (Message) is shown at its natural size scaled to fit
// the screen within the margins, and flies in and out; the veil behind it fades in step.
class ImagePopUp : public ImagePopUpBase {
public:
    engine::Ref<engine::CanvasGroup> Container;
    // Carries the veil image; drawn behind everything.
    engine::Ref<engine::RectTransform> BackgroundTransform;
    // The picture.
    engine::Ref<engine::Image> Message;

    engine::Transform* ObjectForOpenCloseAnimation() const override;
    void OnTick(float value) override;
    void DisableTouches() override;
    using ImagePopUpBase::Init;
    void Init(const std::shared_ptr<engine::Texture>& texture, int buttonCount) override;
    // Buttons along the picture's bottom: each W / count wide and ButtonsHeightInPercents of the
    // picture's height high; one button is centred and half as wide as the picture.
    virtual void SetButtonsCount(int count);
    virtual void SetTexture(const std::shared_ptr<engine::Texture>& texture);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Image> _grayBackground;
    // Yes, cancel, later.
    std::vector<engine::Ref<engine::GameObject>> _buttonsOrderedByPriority;
};

}  // namespace framework
