#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/popups/PopUpBase.h"

namespace game {

class OptionsProvider;

// The numbers-language menu: the button at position i chooses the language whose
// flag index is i; the chosen one is lit.
class LanguageMenu : public framework::PopUpBase {
public:
    std::vector<engine::Ref<engine::Button>> Buttons;
    std::vector<engine::Ref<engine::Image>> LightImages;
    // Raised after a choice was stored, with the new numbers language.
    engine::Event<const std::string&> LanguageChosen;

    void SetLight(int current);
    // Hides the menu; it stays in memory to be opened again, so `onComplete` is not run.
    void Close(std::function<void()> onComplete) override;
    // What the button at `index` does.
    void Choose(int index);

protected:
    void Start() override;

private:
    OptionsProvider* _options = nullptr;
};

}  // namespace game
