/*
 * Lets the player choose the language of the spoken numbers. Start lights the saved language and
 * subscribes the buttons; Choose turns a button's index into a sounds path, saves it, moves the
 * light and raises LanguageChosen. Buttons, LightImages and the OptionsProvider table share one
 * index.
 */
#include "game/menu/LanguageMenu.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/OptionsProvider.h"

namespace game {

void LanguageMenu::Start() {
    framework::PopUpBase::Start();
    if (!_options) _options = ApplicationRoot::AppOptions();
    if (_options) {
        int index = OptionsProvider::IndexOfSoundsPath(_options->NumbersLanguage());
        if (index >= 0) SetLight(index);
    }
    // The Ref is tested on each click, so a click after the menu is gone does nothing.
    engine::Ref<LanguageMenu> self(this);
    for (size_t i = 0; i < Buttons.size(); ++i) {
        // A skipped empty slot still uses up its index, so the later buttons keep their languages.
        if (!Buttons[i]) continue;
        int index = static_cast<int>(i);
        Buttons[i]->onClick.Subscribe([self, index] {
            if (self) self->Choose(index);
        });
    }
}

void LanguageMenu::Choose(int index) {
    std::string language = OptionsProvider::SoundsPathByIndex(index);
    // The table may have no language for a button: storing an empty name would leave
    // the game without voices, so the choice is refused.
    if (language.empty()) {
        engine::Log::Warning("LanguageMenu: no numbers language has the index {0}", index);
        return;
    }
    if (auto* application = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current())) {
        application->SaveLanguage(language);
    }
    SetLight(index);
    LanguageChosen.Raise(language);
}

void LanguageMenu::SetLight(int current) {
    // The lights go out first, so an index outside the list leaves none lit.
    for (auto& light : LightImages) {
        if (light) light->GetGameObject()->SetActive(false);
    }
    if (current >= 0 && static_cast<size_t>(current) < LightImages.size() &&
        LightImages[static_cast<size_t>(current)]) {
        LightImages[static_cast<size_t>(current)]->GetGameObject()->SetActive(true);
    }
}

void LanguageMenu::Close(std::function<void()>) { GetGameObject()->SetActive(false); }

}  // namespace game
