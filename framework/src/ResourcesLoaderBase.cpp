/*
 * Unloads unused resources and, when there is a current audio system, its unused clips as well.
 */
#include "framework/ResourcesLoaderBase.h"

#include "engine/AudioSystem.h"
#include "engine/Resources.h"

namespace framework {

void ResourcesLoaderBase::ReleaseUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
    if (engine::AudioSystem* audio = engine::AudioSystem::Current()) audio->UnloadUnusedClips();
}

}  // namespace framework
