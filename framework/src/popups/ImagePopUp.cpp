/*
 * Shows a picture as a pop-up over a grey veil, with up to three buttons along it. Init sets the
 * picture, scales it for the screen and then sizes the buttons from the picture's own rectangle.
 * During opening and closing, the base class's animation ticks drive the veil's opacity, while the
 * picture is offered as the object to animate.
 */
#include "framework/popups/ImagePopUp.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/layout/RootCanvas.h"
#include "framework/layout/Stretch.h"

namespace framework {

void ImagePopUp::Awake() {
    // The order decides which buttons appear: a count of 2 shows Yes and Cancel but not Later.
    _buttonsOrderedByPriority = {YesButton, CancelButton, LaterButton};
    if (engine::RectTransform* background = BackgroundTransform.Get()) {
        _grayBackground = background->GetGameObject()->GetComponent<engine::Image>();
    }
    EnableDisableAnimationTick.Subscribe(this, &ImagePopUp::OnTick);
    PopUpBase::Awake();
}

void ImagePopUp::Start() {
    if (engine::GameObject* close = CloseButton.Get()) close->SetActive(ShowCloseButton);
}

engine::Transform* ImagePopUp::ObjectForOpenCloseAnimation() const {
    engine::Image* picture = Message.Get();
    return picture ? picture->GetTransform() : nullptr;
}

// The veil follows the animation in proportion: a maximum of 0.5 at value 0.5 gives an alpha of
// 0.25.
void ImagePopUp::OnTick(float value) {
    if (engine::Image* veil = _grayBackground.Get())
        veil->color.a = MaxAlphaForGrayBackground * value;
}

void ImagePopUp::DisableTouches() {
    if (engine::CanvasGroup* container = Container.Get()) container->blocksRaycasts = false;
}

void ImagePopUp::Init(const std::shared_ptr<engine::Texture>& texture, int buttonCount) {
    if (engine::RectTransform* background = BackgroundTransform.Get())
        background->SetAsFirstSibling();
    // Must precede SetButtonsCount, which reads the picture size that SetNativeSize sets here.
    SetTexture(texture);
    SetButtonsCount(buttonCount);
}

void ImagePopUp::SetTexture(const std::shared_ptr<engine::Texture>& texture) {
    engine::Image* picture = Message.Get();
    if (!picture) return;
    if (!texture) {
        engine::Log::Warning("ImagePopUp on '{0}' got no picture", GetGameObject()->Name());
        return;
    }
    picture->sprite = engine::Sprite::WholeTexture(texture, "ImagePopUp");
    picture->color = glm::vec4(1.0f);
    picture->SetNativeSize();
    // Both sides together: a screen 1000 wide with MarginPercent 5 gives 100. The same amount is
    // taken off the height.
    float margin = 2.0f * (static_cast<float>(engine::Screen::Width()) / 100.0f *
                           static_cast<float>(MarginPercent));
    glm::vec2 available =
        Stretch::ScreenSize() / RootCanvas::ScaleFactorOf(GetTransform()) - glm::vec2(margin);
    glm::vec2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // One factor serves both axes, so the picture keeps its proportions.
    float k = Stretch::FindScaleCoefficientUniform(available, size);
    picture->GetTransform()->SetLocalScale({k, k, 1.0f});
}

void ImagePopUp::SetButtonsCount(int count) {
    engine::Image* picture = Message.Get();
    if (!picture) return;
    // All are hidden first, so a repeated call with a smaller count leaves no old button showing,
    // and a count of 0 shows none.
    for (const auto& button : _buttonsOrderedByPriority) {
        if (engine::GameObject* object = button.Get()) object->SetActive(false);
    }
    if (count <= 0) return;
    glm::vec2 size = picture->GetRectTransform()->Size();
    float width = size.x / static_cast<float>(count);
    auto rectOf = [](const engine::Ref<engine::GameObject>& object) {
        return object ? dynamic_cast<engine::RectTransform*>(object->GetTransform()) : nullptr;
    };
    if (count == 1) {
        if (engine::RectTransform* yes = rectOf(YesButton)) {
            yes->pivot = yes->anchorMin = yes->anchorMax = {0.5f, 0.0f};
        }
        // A lone button takes half the picture's width, centred at the bottom edge: 300 on a
        // picture 600 wide.
        width /= 2.0f;
    }
    float height = size.y / 100.0f * static_cast<float>(ButtonsHeightInPercents);
    if (engine::RectTransform* close = rectOf(CloseButton)) close->SetSize({height, height});
    // The list has three entries, so a larger count must not index past it.
    int shown = std::min(count, 3);
    for (int i = 0; i < shown; ++i) {
        engine::RectTransform* rect = rectOf(_buttonsOrderedByPriority[static_cast<size_t>(i)]);
        if (!rect) continue;
        // Sizes are cut to whole units: three buttons on a width of 500 get 166 each.
        rect->SetSize({static_cast<float>(static_cast<int>(width)),
                       static_cast<float>(static_cast<int>(height))});
        rect->GetGameObject()->SetActive(true);
    }
}

}  // namespace framework
