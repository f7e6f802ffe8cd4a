/*
 * Lays out and fills a pop-up with a title, a message and up to three buttons. Awake records the
 * canvas and the design size, sets the fonts and starts the opening; Start then fits the pop-up to
 * the screen. Later changes of size type or button count go back through FitSize and NarrowGroup,
 * which share popupStartSize and _buttonsCount. References that are not set are passed over, so a
 * layout may lack some parts.
 */
#include "framework/popups/TextPopUp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/layout/RectTransformOffsets.h"
#include "framework/layout/Stretch.h"

namespace framework {
namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->text = value;
}

// The size is worked out in screen pixels; the text measures in its canvas's units.
void SetFontSize(const engine::Ref<engine::Text>& text, float unit, float factor,
                 float canvasScale) {
    engine::Text* target = text.Get();
    if (!target) return;
    // Rounded down in pixels first, then to the nearest canvas unit: unit 2.97 and factor 10 give
    // 29 pixels, which at canvas scale 2 is 14.5 and becomes font size 15.
    float pixels = std::floor(unit * factor);
    target->fontSize = static_cast<int>(std::lround(pixels / canvasScale));
}

void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* target = object.Get()) target->SetActive(visible);
}

}  // namespace

void TextPopUp::Awake() {
    // Must come before SetFontSizes, which divides by this canvas's scale.
    canvas = GetComponent<engine::Canvas>();
    // Taken before FitSize changes the size, as each later fit starts from this value.
    if (engine::RectTransform* popUp = PopUp.Get()) popupStartSize = popUp->Size();
    SetFontSizes();
    SetVisible(CrossCancel, false);
    // Has to precede the base Awake, which raises the first veil value straight away.
    EnableDisableAnimationTick.Subscribe(this, &TextPopUp::OnTick);
    PopUpBase::Awake();
}

void TextPopUp::Start() { FitSize(); }

void TextPopUp::OnDisable() {
    // The base goes first so that a pending close step still runs before the object is destroyed.
    // Switching this pop-up off therefore ends it; it can't be enabled again.
    PopUpBase::OnDisable();
    engine::GameObject::Destroy(GetGameObject());
}

void TextPopUp::OnTick(float value) {
    engine::Image* veil = GrayBackground.Get();
    if (veil) veil->color.a = MaxAlphaForGrayBackground * value;
}

void TextPopUp::DisableTouches() {
    if (engine::CanvasGroup* container = Container.Get()) container->blocksRaycasts = false;
}

void TextPopUp::SetDepth(int depth) {
    TextPopUpBase::SetDepth(depth);
    if (engine::CanvasGroup* header = HeaderPanel.Get()) {
        // The header gets the index after the pop-up's, so depth 2 puts it at 3. Negative values
        // are raised to 0 because the cast to size_t would turn them into huge ones.
        header->GetTransform()->SetSiblingIndex(static_cast<size_t>(std::max(depth + 1, 0)));
    }
}

void TextPopUp::SetFontSizes() {
    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    // The unit follows the screen height, with a larger share in landscape: 1920x1080 gives 0.055
    // * 1080 / 20 = 2.97, while 1080x1920 gives 0.04 * 1920 / 20 = 3.84.
    float unit = (width > height ? 0.055f : 0.04f) * height / 20.0f;
    float scale = CanvasScale();
    SetFontSize(Title, unit, _titleFontSize, scale);
    SetFontSize(Message, unit, _messageFontSize, scale);
    SetFontSize(CancelButtonLable, unit, _cancelFontSize, scale);
    SetFontSize(LaterButtonLabel, unit, _laterFontSize, scale);
    SetFontSize(OkButtonLable, unit, _okFontSize, scale);
}

void TextPopUp::FitSize() {
    engine::RectTransform* popUp = PopUp.Get();
    if (!popUp) return;
    float scale = CanvasScale();
    // Measured on the design size, not the present one, so fitting again (a new SizeType)
    // gives the same pop-up as fitting once.
    float k = Stretch::FindScaleCoefficientUniform(Stretch::ScreenSize() / scale, popupStartSize);
    popUp->SetSize(popupStartSize * PopupRelativeSize * k);
    // The inset depends on the pop-up's width, so it is worked out again after each resize.
    if (_buttonsCount == 1) NarrowGroup();
}

float TextPopUp::CanvasScale() const {
    engine::Canvas* own = canvas.Get();
    // Falls back to 1 with no canvas or a scale that is not positive, so callers can divide by the
    // result.
    return own && own->scaleFactor > 0.0f ? own->scaleFactor : 1.0f;
}

void TextPopUp::SetButtonsCount(int count, bool) {
    switch (count) {
        case 3: SetVisible(LaterButton, true); break;
        case 2: SetVisible(LaterButton, false); break;
        case 1:
            SetVisible(LaterButton, false);
            SetVisible(CancelButton, false);
            break;
        // Other counts change nothing, and the stored count stays as it was.
        default: return;
    }
    _buttonsCount = count;
    if (count == 1) NarrowGroup();
}

// Pulls both sides of the button group inwards by 1/2.5 of the pop-up's width and keeps the
// vertical offsets. At width 500 the inset is 200 on each side, which leaves 100 for the group if
// its anchors span the pop-up.
void TextPopUp::NarrowGroup() {
    engine::RectTransform* group = Group.Get();
    engine::RectTransform* popUp = PopUp.Get();
    if (!group || !popUp) return;
    float inset = popUp->Size().x / 2.5f;
    RectTransformOffsets::SetOffsetMin(*group, {inset, RectTransformOffsets::OffsetMin(*group).y});
    RectTransformOffsets::SetOffsetMax(*group, {-inset, RectTransformOffsets::OffsetMax(*group).y});
}

void TextPopUp::SetTitle(const std::string& text) { SetText(Title, text); }
void TextPopUp::SetMessage(const std::string& text) { SetText(Message, text); }
void TextPopUp::SetOkButtonLable(const std::string& text) { SetText(OkButtonLable, text); }
void TextPopUp::SetCancelButtonLable(const std::string& text) { SetText(CancelButtonLable, text); }

// Sets the share of the screen and the message alignment together, so an alignment chosen earlier
// is overwritten. An unknown type is logged and leaves size, alignment and stored type alone.
void TextPopUp::SetSizeType(TextPopupType type) {
    switch (type) {
        case TextPopupType::CenteredPopup:
            PopupRelativeSize = {0.75f, 0.65f};
            SetMessageAlignment(TextAlignment::Center);
            break;
        case TextPopupType::FullScreenPopup:
            PopupRelativeSize = {0.94f, 0.94f};
            SetMessageAlignment(TextAlignment::Left);
            break;
        default:
            engine::Log::Error("TextPopUp: SizeType {0} is not a pop-up type",
                               static_cast<int>(type));
            return;
    }
    _sizeType = type;
    FitSize();
}

// Returns whether the alignment is a known one, even when there is no text to apply it to; the
// callers store the value only on true.
bool TextPopUp::Align(engine::Text* text, TextAlignment alignment, const char* name) {
    int column = 0;
    switch (alignment) {
        case TextAlignment::Left: column = 0; break;
        case TextAlignment::Center: column = 1; break;
        case TextAlignment::Right: column = 2; break;
        default:
            engine::Log::Error("TextPopUp: {0} {1} is not an alignment", name,
                               static_cast<int>(alignment));
            return false;
    }
    if (text) {
        // Anchors are numbered three to a row, so the division keeps the vertical row while the
        // column is replaced: anchor 4 is row 1, and Right makes it 1 * 3 + 2 = 5.
        int row = static_cast<int>(text->alignment) / 3;
        text->alignment = static_cast<engine::TextAnchor>(row * 3 + column);
    }
    return true;
}

void TextPopUp::SetMessageAlignment(TextAlignment alignment) {
    if (Align(Message.Get(), alignment, "MessageAlignment")) _messageAlignment = alignment;
}

void TextPopUp::SetTitleAlignment(TextAlignment alignment) {
    if (Align(Title.Get(), alignment, "TitleAlignment")) _titleAlignment = alignment;
}

void TextPopUp::SetMessageColorBlack(bool black) {
    _messageColorBlack = black;
    if (engine::Text* message = Message.Get()) {
        message->color = black ? glm::vec4(0.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(1.0f);
    }
}

void TextPopUp::SetCrossCancelVisible(bool visible) { SetVisible(CrossCancel, visible); }

}  // namespace framework
