/*
 * Builds the path of a number sound for the language in use and loads its clip, with null as the
 * answer when the loader throws a standard exception.
 */
#include "game/sound/NumberSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "game/application/ApplicationRoot.h"

namespace game {

std::string NumberSound::PathOf(const std::string& name) {
    auto* application = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
    // An application of another type, or an empty SoundsPath, falls back to the default language.
    // With SoundsPath "en" and name "7" the path is Sounds/en/7.
    std::string language = application && !application->SoundsPath.empty()
                               ? application->SoundsPath
                               : ApplicationRoot::DefaultLanguage;
    return engine::Format("Sounds/{0}/{1}", language, name);
}

// Callers have to accept a null clip.
std::shared_ptr<engine::AudioClip> NumberSound::Load(const std::string& path) {
    framework::ResourcesLoaderBase* loader = framework::EntryPointBase::ResourcesLoader();
    if (!loader) return engine::AudioClip::Load(path);
    // Some loaders report a missing asset by throwing: the number is still shown, silently.
    try {
        return loader->LoadAudioClip(path);
    } catch (const std::exception& error) {
        engine::Log::Warning("No number sound '{0}': {1}", path, error.what());
        return nullptr;
    }
}

}  // namespace game
