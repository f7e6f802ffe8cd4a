#pragma once

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/application/TimeSpan.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace framework {

// Plays sounds by name ("Effects/tap" is the resource soundsPath + "Effects/tap"). Each name is
// loaded once and gets its own audio source on the root object, kept until Clear.
class MediaPlayerBase {
public:
    using SoundsLine = std::vector<std::string>;

    // One source per loaded sound, keyed by its name.
    std::map<std::string, engine::Ref<engine::AudioSource>> NameSoundMap;
    // The pause between the sounds of a sounds line.
    TimeSpan OffsetTime = std::chrono::milliseconds(500);

    MediaPlayerBase(engine::GameObject* root, std::string soundsPath);
    virtual ~MediaPlayerBase();
    MediaPlayerBase(const MediaPlayerBase&) = delete;
    MediaPlayerBase& operator=(const MediaPlayerBase&) = delete;

    virtual bool IsMuted() const { return _isMuted; }
    // Muting stops every sound of the player first.
    virtual void SetIsMuted(bool muted);

    // The source of the named sound, loaded when it has no clip yet. A name that no resource
    // matches gets a source without a clip, so the next request tries to load it again.
    virtual engine::AudioSource* LoadSound(const std::string& name);
    // The source of a clip loaded elsewhere, keyed by the clip's name.
    virtual engine::AudioSource* LoadSound(const std::shared_ptr<engine::AudioClip>& clip);
    // Through the application's resource loader; nullptr when there is no such sound.
    virtual std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path);
    // A new source on the root holding the clip, under `name` (the clip's name when empty);
    // it replaces the source the key had.
    virtual engine::AudioSource* CacheAudioClip(const std::shared_ptr<engine::AudioClip>& clip,
                                                const std::string& name);
    // Every sound is plain two-dimensional here, so panLevel is accepted and has no effect.
    virtual void TuneAudioSource(engine::AudioSource* source, float volume, bool playOnAwake,
                                 bool isLooped, float panLevel);
    virtual void StopSound(const std::string& name);
    virtual void StopSound(const std::shared_ptr<engine::AudioClip>& clip);
    virtual void PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                           bool isStopAllSounds = true, bool isLooped = false);
    virtual void PlaySound(const std::string& name, bool isStopAllSounds = true,
                           bool isLooped = false);
    // From the start; nothing while muted.
    virtual void PlaySound(engine::AudioSource* source);
    virtual void InnerPlay(engine::AudioSource* source);
    // Starts the source after `delay` seconds of game time; nothing while muted.
    virtual void DeferredSoundPlay(engine::AudioSource* source, float delay, bool isStopAllSounds);

    void DeferredSoundPlay(const std::string& name, float delay, bool isStopAllSounds = true);
    void DeferredSoundPlay(const std::string& name, std::chrono::milliseconds delay,
                           bool isStopAllSounds = true);

    // Plays the sounds one after another, `offset` apart, the first after startTimeOffset
    // seconds. Returns the line, for StopSoundsLine.
    SoundsLine PlaySoundsLine(const SoundsLine& sounds);
    SoundsLine PlaySoundsLine(float startTimeOffset, const SoundsLine& sounds);
    SoundsLine PlaySoundsLine(float startTimeOffset, TimeSpan offset, const SoundsLine& sounds);
    // Only for a line this player started and has not stopped yet.
    void StopSoundsLine(const SoundsLine& line);

    // The clip's length; zero for a sound that cannot be loaded.
    TimeSpan GetSoundDuration(const std::string& name);
    TimeSpan GetSoundDuration(const engine::AudioSource* source) const;

    // Stops every sound and forgets the sounds lines.
    void StopAllSounds();
    // Removes every source, forgets everything and lets go of the sounds nobody else holds.
    void Clear();

private:
    engine::AudioSource* SourceOf(const std::string& name) const;
    // The mapped source, loading the sound when the name is not mapped yet.
    engine::AudioSource* FindOrLoad(const std::string& name);

    engine::Ref<engine::GameObject> _root;
    bool _isMuted = false;
    std::list<SoundsLine> _soundLines;
    std::string _soundsPath;
};

}  // namespace framework
