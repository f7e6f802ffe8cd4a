/*
 * Releases unused assets from the resource store, then unused audio clips if there is a current
 * audio system.
 */
#include "framework/resources/ResourcesLoaderBase.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"

namespace framework {

void ResourcesLoaderBase::ReleaseUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
    if (engine::AudioSystem* audio = engine::AudioSystem::Current()) audio->UnloadUnusedClips();
}

}  // namespace framework
