#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/application/OptionsProviderBase.h"

namespace game {

// The game's settings: the numbers language, music, and the per-activity tutorial flags.
class OptionsProvider : public framework::OptionsProviderBase {
public:
    // The numbers languages, in insertion order, with the index of each one's flag.
    // Look-ups by index take the first name with that index.
    static const std::vector<std::pair<std::string, int>>& SoundsPaths();
    static bool IsSoundsPath(const std::string& name);
    // The first language with that flag index; empty when none has it.
    static std::string SoundsPathByIndex(int index);
    // The flag index of a language; -1 when it is not in the table.
    static int IndexOfSoundsPath(const std::string& name);

    static constexpr const char* LanguageName = "NumbersLanguage";
    static constexpr const char* LanguageDefault = "DefaultValue";
    static constexpr const char* IsMusicEnabled = "IsMusicEnabled";

    explicit OptionsProvider(engine::Preferences& store);

    std::string NumbersLanguage() const;
    void SetNumbersLanguage(const std::string& language);
    bool MusicEnabled() const;
    void SetMusicEnabled(bool enabled);
    bool GetActTutorialShowed(int actNumber) const;
    void SetActTutorialShowed(int actNumber, bool showed);

private:
    std::map<int, std::string> _activitiesTutorials;
};

}  // namespace game
