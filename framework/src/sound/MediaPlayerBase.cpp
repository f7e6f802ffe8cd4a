/*
 * Plays sounds through audio sources added to one root object, with NameSoundMap holding one
 * source for each sound name. Requests reuse a mapped source that has a clip; otherwise the clip
 * is loaded and a new source takes the entry. A failed load leaves a source without a clip in the
 * map, which playback skips and the next request tries to replace. Lines of sounds are scheduled
 * up front with growing delays and remembered until they are stopped. Muting stops all mapped
 * sources and keeps new sounds from starting.
 */
#include "framework/sound/MediaPlayerBase.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {

MediaPlayerBase::MediaPlayerBase(engine::GameObject* root, std::string soundsPath)
    : _root(root), _soundsPath(std::move(soundsPath)) {}

// The sources sit on the root, which may outlive the player, so they are destroyed here instead of
// being left behind.
MediaPlayerBase::~MediaPlayerBase() { Clear(); }

void MediaPlayerBase::SetIsMuted(bool muted) {
    // Unmuting does not bring back what was stopped here; those sounds have to be played again.
    if (muted) StopAllSounds();
    _isMuted = muted;
}

engine::AudioSource* MediaPlayerBase::LoadSound(const std::string& name) {
    engine::AudioSource* source = SourceOf(name);
    if (source && source->clip) return source;
    // The folder and the name are joined as they are, so the sounds path must end with its own
    // separator. The source is stored under the requested name, even if the clip calls itself
    // something else.
    source = CacheAudioClip(LoadAudioClip(_soundsPath + name), name);
    if (source) TuneAudioSource(source, 1.0f, false, false, 0.0f);
    return source;
}

engine::AudioSource* MediaPlayerBase::LoadSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) {
        engine::Log::Warning("MediaPlayer: no clip to load");
        return nullptr;
    }
    // Clips are told apart by name alone: while a source with a clip is mapped under this name,
    // another clip of the same name gets that source.
    engine::AudioSource* source = SourceOf(clip->Name());
    if (source && source->clip) return source;
    // The empty name makes CacheAudioClip use the clip's own name as the key, the same one looked
    // up above.
    source = CacheAudioClip(clip, "");
    if (source) TuneAudioSource(source, 1.0f, false, false, 0.0f);
    return source;
}

std::shared_ptr<engine::AudioClip> MediaPlayerBase::LoadAudioClip(const std::string& path) {
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader();
    // Without an application the built-in store is the only place a sound can come from.
    if (!loader) return engine::AudioClip::Load(path);
    try {
        return loader->LoadAudioClip(path);
    } catch (const std::exception& error) {
        // The byte and bundle loaders throw for a missing asset; a missing sound is only silence.
        engine::Log::Warning("MediaPlayer: sound '{0}' could not be loaded: {1}", path,
                             error.what());
        return nullptr;
    }
}

engine::AudioSource* MediaPlayerBase::CacheAudioClip(const std::shared_ptr<engine::AudioClip>& clip,
                                                     const std::string& name) {
    engine::GameObject* root = _root.Get();
    if (!root) {
        engine::Log::Warning("MediaPlayer: its root object is gone; sound '{0}' is not kept",
                             name.empty() && clip ? clip->Name() : name);
        return nullptr;
    }
    std::string key = name.empty() && clip ? clip->Name() : name;
    // The source is created even for a null clip, so callers get a source whose clip must be
    // checked before use.
    auto* source = root->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    engine::Ref<engine::AudioSource>& entry = NameSoundMap[key];
    // A replaced source would only pile up on the root.
    if (engine::AudioSource* replaced = entry.Get()) engine::GameObject::Destroy(replaced);
    entry = source;
    return source;
}

void MediaPlayerBase::TuneAudioSource(engine::AudioSource* source, float volume, bool playOnAwake,
                                      bool isLooped, float /*panLevel*/) {
    if (!source) return;
    source->SetVolume(volume);
    source->playOnAwake = playOnAwake;
    source->loop = isLooped;
}

void MediaPlayerBase::StopSound(const std::string& name) {
    if (engine::AudioSource* source = SourceOf(name)) source->Stop();
}

void MediaPlayerBase::StopSound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip) StopSound(clip->Name());
}

void MediaPlayerBase::PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                                bool isStopAllSounds, bool isLooped) {
    if (!clip) {
        engine::Log::Warning("MediaPlayer: no clip to play");
        return;
    }
    // Keeps a mapped source that has its clip; replaces one that lost it to a failed load.
    LoadSound(clip);
    // LoadSound has mapped the clip under its name, so playing by name finds that source without
    // looking for the sound on the sounds path, where the clip need not be.
    PlaySound(clip->Name(), isStopAllSounds, isLooped);
}

void MediaPlayerBase::PlaySound(const std::string& name, bool isStopAllSounds, bool isLooped) {
    engine::AudioSource* source = FindOrLoad(name);
    if (!source) return;
    // The source is resolved first, so with no source at all the other sounds play on. A source
    // whose clip failed to load still stops them.
    if (isStopAllSounds) StopAllSounds();
    source->loop = isLooped;
    PlaySound(source);
}

void MediaPlayerBase::PlaySound(engine::AudioSource* source) {
    if (!source) return;
    InnerPlay(source);
}

void MediaPlayerBase::InnerPlay(engine::AudioSource* source) {
    // A sound that could not be loaded was reported then; it is skipped without a word.
    if (!source->clip) return;
    // Play rewinds: a sound that is playing starts over.
    if (!IsMuted()) source->Play();
}

void MediaPlayerBase::DeferredSoundPlay(engine::AudioSource* source, float delay,
                                        bool isStopAllSounds) {
    if (!source) return;
    if (isStopAllSounds) StopAllSounds();
    // Muting is checked when the sound is scheduled, not when the delay runs out.
    if (!IsMuted() && source->clip) source->PlayDelayed(delay);
}

void MediaPlayerBase::DeferredSoundPlay(const std::string& name, float delay,
                                        bool isStopAllSounds) {
    if (engine::AudioSource* source = FindOrLoad(name)) {
        DeferredSoundPlay(source, delay, isStopAllSounds);
    }
}

void MediaPlayerBase::DeferredSoundPlay(const std::string& name, std::chrono::milliseconds delay,
                                        bool isStopAllSounds) {
    // The other overloads take seconds, so 1500 ms becomes 1.5.
    DeferredSoundPlay(name, std::chrono::duration<float>(delay).count(), isStopAllSounds);
}

MediaPlayerBase::SoundsLine MediaPlayerBase::PlaySoundsLine(const SoundsLine& sounds) {
    return PlaySoundsLine(0.0f, OffsetTime, sounds);
}

MediaPlayerBase::SoundsLine MediaPlayerBase::PlaySoundsLine(float startTimeOffset,
                                                            const SoundsLine& sounds) {
    return PlaySoundsLine(startTimeOffset, OffsetTime, sounds);
}

MediaPlayerBase::SoundsLine MediaPlayerBase::PlaySoundsLine(float startTimeOffset, TimeSpan offset,
                                                            const SoundsLine& sounds) {
    // The line is recorded so that StopSoundsLine can find it; playing an equal line twice records
    // it twice.
    _soundLines.push_back(sounds);
    float start = startTimeOffset;
    for (const std::string& name : sounds) {
        engine::AudioSource* source = FindOrLoad(name);
        // The last argument must stay false: stopping all sounds here would cut off the earlier
        // ones of the same line and clear the record just made.
        DeferredSoundPlay(source, start, false);
        // A sound that could not be loaded takes no time: only the pause is kept.
        start += static_cast<float>(GetSoundDuration(source).count() + offset.count());
    }
    return sounds;
}

void MediaPlayerBase::StopSoundsLine(const SoundsLine& line) {
    auto found = std::find(_soundLines.begin(), _soundLines.end(), line);
    if (found == _soundLines.end()) return;
    // Sounds are stopped by name, so one that is also in use outside this line stops too. An equal
    // line recorded twice loses one record per call.
    for (const std::string& name : *found) StopSound(name);
    _soundLines.erase(found);
}

TimeSpan MediaPlayerBase::GetSoundDuration(const std::string& name) {
    // Asking for a length by name can load the sound and add its source to the root.
    return GetSoundDuration(FindOrLoad(name));
}

TimeSpan MediaPlayerBase::GetSoundDuration(const engine::AudioSource* source) const {
    if (!source || !source->clip) return TimeSpan(0);
    return TimeSpan(source->clip->Length());
}

void MediaPlayerBase::StopAllSounds() {
    for (auto& [name, source] : NameSoundMap) {
        if (source) source->Stop();
    }
    // No line can still be running once every source has stopped, so a later StopSoundsLine finds
    // nothing to do.
    _soundLines.clear();
}

void MediaPlayerBase::Clear() {
    for (auto& [name, source] : NameSoundMap) {
        if (source) engine::GameObject::Destroy(source.Get());
    }
    _soundLines.clear();
    NameSoundMap.clear();
    // This comes last, once the map no longer refers to the sources and their clips.
    ResourcesLoaderBase::ReleaseUnusedAssets();
}

engine::AudioSource* MediaPlayerBase::SourceOf(const std::string& name) const {
    auto found = NameSoundMap.find(name);
    // A source destroyed elsewhere leaves its entry in the map; it reads as null here, just like
    // an unknown name.
    return found == NameSoundMap.end() ? nullptr : found->second.Get();
}

engine::AudioSource* MediaPlayerBase::FindOrLoad(const std::string& name) {
    engine::AudioSource* source = SourceOf(name);
    // A sound that was missing before is looked for again: it may have been added since.
    if (source && source->clip) return source;
    return LoadSound(name);
}

}  // namespace framework
