#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineSystem.h"

struct SDL_RWops;
struct _Mix_Music;

namespace engine {

class Engine;

enum class AudioEvent { Play, Stop, Volume };

// One entry of the recording backend's log.
struct AudioRecord {
    AudioEvent event = AudioEvent::Play;
    std::string clip;    // the clip's name: its resource path without extension
    std::string source;  // the name of the source's object
    double time = 0;     // game time (Time::TimeSinceStart)
    float volume = 0;    // the sound's own volume from then on (0 while muted)
};

// A sound started by StartVoice; 0 is none.
using VoiceId = uint64_t;

// Sound output on SDL2_mixer channels. With a window it mixes on the sound
// device; headless, or when no device opens, the recording backend mixes
// nothing and records the recent plays, stops and volume changes instead, and a
// sound ends when its length has passed in game time.
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The audio system of the current engine, or nullptr.
    static AudioSystem* Current();

    // With a window, opens the sound device on a thread of its own, so that the game starts
    // meanwhile. SDL's audio and the mixer are that thread's until it ends, and SDL's hints
    // must not change while it runs (another thread reads them unguarded): the engine calls this
    // once the window is made. Headless, nothing is opened.
    void StartOpeningDevice();
    // False for the recording backend. Like everything that needs the device, it waits for
    // the opening to end.
    bool HasDevice();
    // The recording backend's log, oldest first. It holds at least the last kRecordKept events;
    // once twice that many are there the older half is dropped, so a long run does not grow.
    const std::vector<AudioRecord>& Record() const { return record_; }
    static constexpr size_t kRecordKept = 2048;
    // The name of every clip the recording backend has played, however long ago.
    const std::set<std::string>& PlayedClips() const { return playedClips_; }
    void ClearRecord() {
        record_.clear();
        playedClips_.clear();
    }
    // Mixing channels on the device; they grow when all are busy. 0 without a device.
    int ChannelCount();

    // See AudioClip::Load and AudioClip::FromBytes. A path that could not be loaded warns once
    // and gives nullptr from then on, until it is unloaded.
    std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    std::shared_ptr<AudioClip> DecodeClip(std::string name, const void* data, size_t size);
    // See AudioClip::LoadInBackground; cached with LoadClip's clips.
    std::shared_ptr<AudioClip> LoadClipInBackground(const std::string& path);
    // See AudioClip::Stream; fails and caches as LoadClip does.
    std::shared_ptr<AudioClip> StreamClip(const std::string& path);
    // Forgets a cached clip (decoded or streamed), or that it failed to load; sources that hold
    // it keep it until they let go.
    void UnloadClip(const std::string& path);
    // Forgets every cached clip nobody else holds.
    void UnloadUnusedClips();

    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    // Voices: one playing clip each, for AudioSource. `sourceName` goes into the record.
    VoiceId StartVoice(std::shared_ptr<AudioClip> clip, bool loop, float volume,
                       const std::string& sourceName);
    void StopVoice(VoiceId voice);
    void SetVoiceVolume(VoiceId voice, float volume);
    void SetVoicePaused(VoiceId voice, bool paused);
    // Started and not yet at its end; a paused voice is alive.
    bool IsVoiceAlive(VoiceId voice) const;
    bool IsVoicePlaying(VoiceId voice) const;
    // The voice of the streamed clip on the device, or 0 (a tune plays from its file there).
    VoiceId StreamingVoice() const { return device_ && stream_ ? streamVoice_ : 0; }

    void EndFrame() override;

private:
    enum class ClipReading { Decode, DecodeInBackground, Stream };

    // What opening the sound device gave: open, or why not.
    struct DeviceOpening {
        bool open = false;
        std::string failure{};
    };

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        std::string source;
        bool loop = false;
        float volume = 1.0f;
        int channel = -1;      // device only; -1 for the streamed clip, which has the music stream
        double start = 0;      // recording backend: game time it started, moved on by pauses
        double pausedAt = -1;  // recording backend: game time it was paused; < 0: not paused
    };

    static DeviceOpening OpenDevice();
    // Takes over the device the opening thread opened, or notes that there is none; once.
    void AwaitDevice();
    bool EnsureMixer();
    bool OpenDecoder();
    void CloseMixer();
    // The clip at a resource path, from its .ogg or else its .wav file; a warning and nullptr
    // when neither reads.
    std::shared_ptr<AudioClip> ReadClip(const std::string& path, ClipReading reading);
    std::shared_ptr<AudioClip> CachedClip(const std::string& path, ClipReading reading);
    std::shared_ptr<AudioClip> Decode(std::string name, SDL_RWops* data, const std::string& from);
    std::shared_ptr<AudioClip> DecodeInBackground(std::string name, SDL_RWops* data);
    static AudioClip::Decoded DecodeSound(SDL_RWops* data);
    // The open mixer's format, as decoded sounds have it (no chunk).
    static AudioClip::Decoded MixerFormat();
    // A streamed clip of the file: opened once to check it and learn its length.
    std::shared_ptr<AudioClip> Measure(std::string name, SDL_RWops* data, const std::string& from);
    // Device: plays the voice's streamed clip from its file; false when it cannot.
    bool StartStream(const Voice& voice);
    void EndStream();
    int StreamVolume(float volume) const;
    int FreeChannel();
    bool Alive(const Voice& voice) const;
    void Note(AudioEvent event, const Voice& voice);
    double Now() const;

    Engine& engine_;
    std::future<DeviceOpening> deviceOpening_;  // valid until AwaitDevice took it over
    bool device_ = false;                       // mixing on a sound device
    bool mixerOpen_ = false;                    // Mix_OpenAudio succeeded (device or decoder)
    bool audioSubsystem_ = false;
    bool decoderFailed_ = false;  // tried once; not again
    float listenerVolume_ = 1.0f;
    VoiceId nextVoice_ = 1;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelVoices_;  // device: the voice on each channel, 0 if none
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, std::shared_ptr<AudioClip>> streamedClips_;
    // Ends when the last sound decoded in the background is done (they are decoded in turn).
    std::shared_future<void> lastBackgroundDecoding_;
    std::set<std::string> failedClips_;    // paths whose load failed and was reported
    std::set<std::string> failedStreams_;  // the same for streamed clips
    _Mix_Music* stream_ = nullptr;         // device: the music stream playing streamVoice_
    VoiceId streamVoice_ = 0;
    std::vector<AudioRecord> record_;
    std::set<std::string> playedClips_;
};

}  // namespace engine
