/*
 * Reads and saves the player's settings under named keys, with a default for each value not yet
 * stored. It also holds the table of number languages, which turns names into indexes and back.
 */
#include "game/application/OptionsProvider.h"

namespace game {

const std::vector<std::pair<std::string, int>>& OptionsProvider::SoundsPaths() {
    // Order matters where names share an index: SoundsPathByIndex returns the first match, so
    // "Chinese" gives 7, but 7 gives "Thai".
    static const std::vector<std::pair<std::string, int>> table{
        {"Default", 0},
        {"French", 1},
        {"Italian", 2},
        {"German", 3},
        {"Spanish", 4},
        {"Russian", 5},
        {"Korean", 6},
        {"Thai", 7},
        {"Chinese", 7},
        {"ChineseSimplified", 7},
        {"ChineseTraditional", 7},
        {"Japanese", 8},
    };
    return table;
}

bool OptionsProvider::IsSoundsPath(const std::string& name) { return IndexOfSoundsPath(name) >= 0; }

std::string OptionsProvider::SoundsPathByIndex(int index) {
    for (const auto& [name, flag] : SoundsPaths()) {
        if (flag == index) return name;
    }
    // An unknown index gives an empty name.
    return {};
}

int OptionsProvider::IndexOfSoundsPath(const std::string& name) {
    for (const auto& [entry, flag] : SoundsPaths()) {
        if (entry == name) return flag;
    }
    // Negative, so that IsSoundsPath can tell an unknown name from index 0.
    return -1;
}

OptionsProvider::OptionsProvider(engine::Preferences& store) : OptionsProviderBase(store) {
    // Act 3 gets the key "Act3TutorialShowed". Numbers outside 1 to 20 have no key: they read as
    // not shown, and saving them does nothing.
    for (int act = 1; act <= 20; ++act) {
        _activitiesTutorials[act] = "Act" + std::to_string(act) + "TutorialShowed";
    }
}

std::string OptionsProvider::NumbersLanguage() const {
    return Get<std::string>(LanguageName, LanguageDefault);
}

void OptionsProvider::SetNumbersLanguage(const std::string& language) {
    Save(LanguageName, language);
}

bool OptionsProvider::MusicEnabled() const { return Get<bool>(IsMusicEnabled, true); }

void OptionsProvider::SetMusicEnabled(bool enabled) { Save(IsMusicEnabled, enabled); }

bool OptionsProvider::GetActTutorialShowed(int actNumber) const {
    auto it = _activitiesTutorials.find(actNumber);
    return it != _activitiesTutorials.end() && Get<bool>(it->second, false);
}

void OptionsProvider::SetActTutorialShowed(int actNumber, bool showed) {
    auto it = _activitiesTutorials.find(actNumber);
    if (it != _activitiesTutorials.end()) Save(it->second, showed);
}

}  // namespace game
