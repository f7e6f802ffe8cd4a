/*
 * Builds the paths of spoken numbers from the application's language folder and loads their clips.
 */
#include "game/NumberSound.h"

#include "engine/AudioClip.h"
#include "engine/Format.h"
#include "framework/EntryPointBase.h"
#include "game/ApplicationRoot.h"

namespace game {

std::string NumberSound::PathOf(const std::string& name) {
    auto* application = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
    // Without an ApplicationRoot or a SoundsPath the default language is used. With SoundsPath
    // "en", "en_7" becomes "Sounds/en/en_7".
    std::string language = application && !application->SoundsPath.empty()
                               ? application->SoundsPath
                               : ApplicationRoot::DefaultLanguage;
    return engine::Format("Sounds/{0}/{1}", language, name);
}

std::shared_ptr<engine::AudioClip> NumberSound::Load(const std::string& path) {
    return engine::AudioClip::Load(path);
}

}  // namespace game
