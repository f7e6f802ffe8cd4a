#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "framework/layout/TextAlignment.h"
#include "framework/popups/TextPopUpBase.h"
#include "framework/popups/TextPopupType.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace framework {

// The framework's text pop-up. It sizes itself to a share of the screen (PopupRelativeSize of
// its design size, fitted to the screen), sizes its texts from the screen height and fades its
// grey veil with the flight. It never survives being switched off: it destroys itself.
class TextPopUp : public TextPopUpBase {
public:
    // Shared opacity and pointer switch of the whole pop-up.
    engine::Ref<engine::CanvasGroup> Container;
    engine::Ref<engine::Text> CancelButtonLable;
    engine::Ref<engine::Text> LaterButtonLabel;
    engine::Ref<engine::Text> OkButtonLable;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::RectTransform> TitleTransform;
    engine::Ref<engine::RectTransform> HeaderTransform;
    engine::Ref<engine::RectTransform> MessageTransform;
    // The panel that is sized to the screen.
    engine::Ref<engine::RectTransform> PopUp;
    // The row of buttons.
    engine::Ref<engine::RectTransform> Group;
    engine::Ref<engine::GameObject> PopUpWidget;
    engine::Ref<engine::CanvasGroup> HeaderPanel;
    // The veil.
    engine::Ref<engine::Image> GrayBackground;
    // Font sizes in twentieths of a screen-height unit (see SetFontSizes).
    float _titleFontSize = 20.0f;
    float _messageFontSize = 19.0f;
    float _cancelFontSize = 18.0f;
    float _laterFontSize = 20.0f;
    float _okFontSize = 20.0f;
    glm::vec2 PopupRelativeSize{0.75f, 0.65f};

    void OnTick(float value) override;
    void DisableTouches() override;
    void SetDepth(int depth) override;
    // 3: all buttons; 2: no later button; 1: the ok button alone, in a row narrowed by 40 % of
    // the pop-up's width on each side. Other counts change nothing.
    void SetButtonsCount(int count, bool okButtonLeft) override;
    void SetTitle(const std::string& text) override;
    void SetMessage(const std::string& text) override;
    void SetOkButtonLable(const std::string& text) override;
    void SetCancelButtonLable(const std::string& text) override;

    TextPopupType SizeType() const { return _sizeType; }
    // Centred: (0.75, 0.65) of the screen, centred message; full screen: (0.94, 0.94),
    // left-aligned message. A value outside the enumeration is logged and ignored.
    void SetSizeType(TextPopupType type);
    // The message's and the title's alignment across their rectangles (the vertical part of
    // the text's alignment is kept). A value outside the enumeration is logged and ignored.
    TextAlignment MessageAlignment() const { return _messageAlignment; }
    void SetMessageAlignment(TextAlignment alignment);
    TextAlignment TitleAlignment() const { return _titleAlignment; }
    void SetTitleAlignment(TextAlignment alignment);
    bool MessageColorBlack() const { return _messageColorBlack; }
    void SetMessageColorBlack(bool black);
    void SetCrossCancelVisible(bool visible);

    // The texts' sizes: unit = f × screen height / 20 (f = 0.055 on a landscape screen, 0.04
    // otherwise), each text the integer part of unit × its factor in screen pixels, that is
    // divided by the canvas's scale factor in the text's own units.
    void SetFontSizes();
    // PopUp = its design size × PopupRelativeSize × the scale at which the design size fits the
    // screen as the canvas sees it.
    void FitSize();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    // Aligns the text across its rectangle; false for a value outside the enumeration.
    static bool Align(engine::Text* text, TextAlignment alignment, const char* name);
    // The single button's row: inset by the pop-up's width / 2.5 from each side.
    void NarrowGroup();
    // The scale factor of the pop-up's own canvas, 1 without one.
    float CanvasScale() const;

    engine::Ref<engine::Canvas> canvas;
    glm::vec2 popupStartSize{0.0f};
    TextPopupType _sizeType = TextPopupType::CenteredPopup;
    TextAlignment _messageAlignment = TextAlignment::Center;
    TextAlignment _titleAlignment = TextAlignment::Center;
    bool _messageColorBlack = true;
    int _buttonsCount = 3;
};

}  // namespace framework
