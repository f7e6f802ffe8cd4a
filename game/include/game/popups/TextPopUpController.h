#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/popups/PopUpBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A message pop-up with a title and two buttons, configured per scene; it opens and closes at
// once, without a flight.
class TextPopUpController : public framework::PopUpBase {
public:
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Text> LeftText;
    engine::Ref<engine::Text> RightText;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Button> LeftButton;
    engine::Ref<engine::Button> RightButton;

    void SetTitle(const std::string& text) { SetText(TitleText, text); }
    void SetMessage(const std::string& text) { SetText(MessageText, text); }
    void SetLeftText(const std::string& text) { SetText(LeftText, text); }
    void SetRightText(const std::string& text) { SetText(RightText, text); }

private:
    static void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
};

}  // namespace game
