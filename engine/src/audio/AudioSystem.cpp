#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kDeviceChunkSamples = 1024;
// The decode-only device never mixes anything audible, but SDL's dummy driver wakes its thread
// once a buffer. Headless (tests start and stop many engines) a short buffer keeps it cheap to
// stop: closing waits for about two and a half buffers (64 ms at 1024 samples, 15 ms at 256).
// With a window (no sound card) it runs all session long and wakes less with the longer one.
constexpr int kHeadlessDecoderChunkSamples = 256;
constexpr int kInitialMixingChannels = 32;
// A sound counts as over this close to its end, so float sums of frame times
// do not keep it alive one frame too long.
constexpr double kEndTolerance = 1e-6;

int ToMixVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

void InitOggDecoding() {
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warning("Ogg Vorbis sounds cannot be decoded: {0}", Mix_GetError());
    }
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {}

AudioSystem::~AudioSystem() {
    AwaitDevice();
    CloseMixer();
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

// Runs on a thread of its own and touches nothing but SDL's audio: SDL's audio and the mixer
// are the thread's alone until it ends. Giving a driver back after it found no device can
// take SDL a tenth of a second (ALSA's device-watching thread ends at its next look), so
// that happens here too, not in the way of the window's first frame.
AudioSystem::DeviceOpening AudioSystem::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {.open = false, .failure = SDL_GetError()};
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kDeviceChunkSamples) != 0) {
        DeviceOpening failed{.open = false, .failure = Mix_GetError()};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failed;
    }
    return {.open = true, .failure = {}};
}

void AudioSystem::StartOpeningDevice() {
    // Headless runs open nothing until a clip needs decoding (see OpenDecoder).
    if (engine_.Config().headless) return;
    deviceOpening_ = std::async(std::launch::async, [] {
        DeviceOpening opening = OpenDevice();
        // SDL keeps its error text for each thread; one it did not start must give it back.
        SDL_TLSCleanup();
        return opening;
    });
}

bool AudioSystem::HasDevice() {
    AwaitDevice();
    return device_;
}

void AudioSystem::AwaitDevice() {
    if (!deviceOpening_.valid()) return;
    DeviceOpening opening = deviceOpening_.get();
    if (!opening.open) {
        Log::Warning("No sound device ({0}); the game runs silent", opening.failure);
        return;
    }
    audioSubsystem_ = true;
    mixerOpen_ = true;
    device_ = true;
    InitOggDecoding();
    Mix_AllocateChannels(kInitialMixingChannels);
    channelVoices_.assign(kInitialMixingChannels, 0);
    Mix_MasterVolume(ToMixVolume(listenerVolume_));
}

bool AudioSystem::EnsureMixer() {
    AwaitDevice();
    if (mixerOpen_) return true;
    if (decoderFailed_) return false;
    if (OpenDecoder()) return true;
    decoderFailed_ = true;
    return false;
}

// SDL_mixer decodes only after Mix_OpenAudio, because it converts every clip to
// the device's format. Without a sound device (headless, CI, a machine without a
// sound card) the mixer is opened on SDL's "dummy" audio driver: it is built into
// SDL, needs no hardware, and consumes the (silent) mix on a thread of its own.
bool AudioSystem::OpenDecoder() {
    // The override beats an SDL_AUDIODRIVER in the environment; the hint is reset
    // right after so that a later engine with a window still finds the real device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (initialised != 0) {
        Log::Error("Sounds cannot be decoded: no dummy audio driver ({0})", SDL_GetError());
        return false;
    }
    audioSubsystem_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "dummy") != 0) {
        // Someone else started SDL audio on a real driver; a headless run stays off it.
        Log::Error("Sounds cannot be decoded: SDL audio already runs on driver '{0}'",
                   driver ? driver : "?");
        CloseMixer();
        return false;
    }
    const int chunk =
        engine_.Config().headless ? kHeadlessDecoderChunkSamples : kDeviceChunkSamples;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, chunk) != 0) {
        Log::Error("Sounds cannot be decoded: {0}", Mix_GetError());
        CloseMixer();
        return false;
    }
    mixerOpen_ = true;
    InitOggDecoding();
    return true;
}

void AudioSystem::CloseMixer() {
    if (mixerOpen_) {
        // No decoding may outlast the mixer it decodes for, even for a clip held elsewhere; they
        // run one after another, so the last one ends after all.
        if (lastBackgroundDecoding_.valid()) lastBackgroundDecoding_.wait();
        Mix_HaltChannel(-1);
        EndStream();
        voices_.clear();
        // Cached chunks are freed before the device they were converted for goes.
        clips_.clear();
        streamedClips_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        mixerOpen_ = false;
    }
    device_ = false;
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioSubsystem_ = false;
}

int AudioSystem::ChannelCount() {
    AwaitDevice();
    return device_ ? Mix_AllocateChannels(-1) : 0;
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
    return CachedClip(path, ClipReading::Decode);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClipInBackground(const std::string& path) {
    return CachedClip(path, ClipReading::DecodeInBackground);
}

std::shared_ptr<AudioClip> AudioSystem::StreamClip(const std::string& path) {
    return CachedClip(path, ClipReading::Stream);
}

std::shared_ptr<AudioClip> AudioSystem::CachedClip(const std::string& path, ClipReading reading) {
    if (path.empty()) {
        Log::Warning("A sound was asked for with an empty path");
        return nullptr;
    }
    const bool streamed = reading == ClipReading::Stream;
    auto& cache = streamed ? streamedClips_ : clips_;
    auto& failed = streamed ? failedStreams_ : failedClips_;
    if (auto cached = cache.find(path); cached != cache.end()) return cached->second;
    // A sound looked up at every press or count would otherwise warn every time.
    if (failed.contains(path)) return nullptr;
    std::shared_ptr<AudioClip> clip = ReadClip(path, reading);
    if (clip) cache[path] = clip;
    else failed.insert(path);
    return clip;
}

std::shared_ptr<AudioClip> AudioSystem::ReadClip(const std::string& path, ClipReading reading) {
    std::string base = (engine_.Config().assetsDir / "Resources" / path).string();
    if (!EnsureMixer()) {
        Log::Warning("Sound '{0}' not loaded: sounds cannot be decoded", path);
        return nullptr;
    }
    bool found = false;
    for (const char* extension : {".ogg", ".wav"}) {
        std::string file = base + extension;
        // SDL_RWFromFile also reads from inside the Android package, where the
        // file system cannot see.
        SDL_RWops* data = SDL_RWFromFile(file.c_str(), "rb");
        if (!data) continue;
        found = true;
        if (reading == ClipReading::DecodeInBackground) return DecodeInBackground(path, data);
        if (auto clip = reading == ClipReading::Stream ? Measure(path, data, file)
                                                       : Decode(path, data, file))
            return clip;
    }
    if (!found) Log::Warning("Sound '{0}' not found (no {1}.ogg or .wav)", path, base);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioSystem::DecodeClip(std::string name, const void* data,
                                                   size_t size) {
    if (!EnsureMixer()) {
        Log::Warning("Sound '{0}' not decoded: sounds cannot be decoded", name);
        return nullptr;
    }
    if (!data || size == 0) {
        Log::Warning("Sound '{0}' not decoded: no data", name);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
    std::string from = name;
    return Decode(std::move(name), source, from);
}

std::shared_ptr<AudioClip> AudioSystem::Decode(std::string name, SDL_RWops* data,
                                               const std::string& from) {
    AudioClip::Decoded decoded = DecodeSound(data);
    if (!decoded.chunk) {
        Log::Warning("Sound '{0}' could not be decoded: {1}", from, decoded.failure);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), decoded.chunk, decoded.frequency,
                                       decoded.channels, decoded.bytesPerSample);
}

std::shared_ptr<AudioClip> AudioSystem::DecodeInBackground(std::string name, SDL_RWops* data) {
    // One after another: a sound takes several times its decoded size while it is converted, and
    // two at once would raise the memory's peak by as much.
    std::shared_future<void> before = lastBackgroundDecoding_;
    auto done = std::make_shared<std::promise<void>>();
    lastBackgroundDecoding_ = done->get_future().share();
    auto decoding = std::async(std::launch::async, [before, done, data] {
        if (before.valid()) before.wait();
        AudioClip::Decoded decoded = DecodeSound(data);
        SDL_TLSCleanup();
        done->set_value();
        return decoded;
    });
    return std::make_shared<AudioClip>(std::move(name), std::move(decoding));
}

AudioClip::Decoded AudioSystem::MixerFormat() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    return {.chunk = nullptr,
            .frequency = frequency,
            .channels = channels,
            .bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8,
            .failure = {}};
}

AudioClip::Decoded AudioSystem::DecodeSound(SDL_RWops* data) {
    // Reads WAV and Ogg Vorbis alike, and closes `data` either way. SDL_mixer decodes into the
    // open mixer's format without touching what it mixes, so this may run on any thread.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(data, 1);
    if (!chunk) return {.failure = Mix_GetError()};
    AudioClip::Decoded decoded = MixerFormat();
    decoded.chunk = chunk;
    return decoded;
}

std::shared_ptr<AudioClip> AudioSystem::Measure(std::string name, SDL_RWops* data,
                                                const std::string& from) {
    // Opening the stream reads only the file's headers; it closes `data` either way.
    Mix_Music* music = Mix_LoadMUS_RW(data, 1);
    if (!music) {
        Log::Warning("Sound '{0}' could not be opened: {1}", from, Mix_GetError());
        return nullptr;
    }
    double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    if (!(seconds > 0)) {
        Log::Warning("Sound '{0}' could not be measured: {1}", from, Mix_GetError());
        return nullptr;
    }
    const AudioClip::Decoded format = MixerFormat();
    return std::make_shared<AudioClip>(std::move(name), from, seconds, format.frequency,
                                       format.channels);
}

void AudioSystem::UnloadClip(const std::string& path) {
    clips_.erase(path);
    failedClips_.erase(path);
    streamedClips_.erase(path);
    failedStreams_.erase(path);
}

void AudioSystem::UnloadUnusedClips() {
    auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
    std::erase_if(clips_, unused);
    std::erase_if(streamedClips_, unused);
}

void AudioSystem::SetListenerVolume(float volume) {
    listenerVolume_ = Clamp01(volume);
    // While the device is still opening, it takes this volume once open.
    if (!device_) return;
    Mix_MasterVolume(ToMixVolume(listenerVolume_));
    // The master volume reaches the channels only; the music stream has a volume of its own.
    if (auto found = voices_.find(StreamingVoice()); found != voices_.end())
        Mix_VolumeMusic(StreamVolume(found->second.volume));
}

int AudioSystem::StreamVolume(float volume) const { return ToMixVolume(listenerVolume_ * volume); }

bool AudioSystem::StartStream(const Voice& voice) {
    // The mixer has one music stream: a streamed clip started before stops here.
    if (streamVoice_ != 0) voices_.erase(streamVoice_);
    EndStream();
    stream_ = Mix_LoadMUS(voice.clip->File().c_str());
    if (!stream_) {
        Log::Warning("Sound '{0}' could not be played: {1}", voice.clip->Name(), Mix_GetError());
        return false;
    }
    Mix_VolumeMusic(StreamVolume(voice.volume));
    if (Mix_PlayMusic(stream_, voice.loop ? -1 : 0) != 0) {
        Log::Warning("Sound '{0}' could not be played: {1}", voice.clip->Name(), Mix_GetError());
        EndStream();
        return false;
    }
    return true;
}

void AudioSystem::EndStream() {
    if (stream_) {
        Mix_HaltMusic();
        Mix_FreeMusic(stream_);
    }
    stream_ = nullptr;
    streamVoice_ = 0;
}

int AudioSystem::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    int count = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(count * 2);
    channelVoices_.resize(static_cast<size_t>(count) * 2, 0);
    return count;
}

VoiceId AudioSystem::StartVoice(std::shared_ptr<AudioClip> clip, bool loop, float volume,
                                const std::string& sourceName) {
    if (!clip) return 0;
    AwaitDevice();
    Voice voice{std::move(clip), sourceName, loop, Clamp01(volume)};
    const bool streamed = voice.clip->IsStreamed();
    if (device_ && streamed) {
        if (!StartStream(voice)) return 0;
    } else if (device_) {
        voice.channel = FreeChannel();
        // The mixer hands out only channels that have gone quiet: whatever voice
        // was noted there has ended.
        VoiceId& previous = channelVoices_[static_cast<size_t>(voice.channel)];
        if (previous != 0) voices_.erase(previous);
        previous = 0;
        Mix_Volume(voice.channel, ToMixVolume(voice.volume));
        if (Mix_PlayChannel(voice.channel, voice.clip->Chunk(), loop ? -1 : 0) < 0) {
            Log::Warning("Sound '{0}' could not be played: {1}", voice.clip->Name(),
                         Mix_GetError());
            return 0;
        }
    } else {
        voice.start = Now();
    }
    VoiceId id = nextVoice_++;
    if (device_ && streamed) streamVoice_ = id;
    else if (device_) channelVoices_[static_cast<size_t>(voice.channel)] = id;
    Note(AudioEvent::Play, voice);
    voices_.emplace(id, std::move(voice));
    return id;
}

void AudioSystem::StopVoice(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Voice& voice = found->second;
    if (Alive(voice)) Note(AudioEvent::Stop, voice);
    if (device_ && id == streamVoice_) {
        EndStream();
    } else if (device_) {
        Mix_HaltChannel(voice.channel);
        channelVoices_[static_cast<size_t>(voice.channel)] = 0;
    }
    voices_.erase(found);
}

void AudioSystem::SetVoiceVolume(VoiceId id, float volume) {
    auto found = voices_.find(id);
    if (found == voices_.end() || !Alive(found->second)) return;
    Voice& voice = found->second;
    volume = Clamp01(volume);
    if (voice.volume == volume) return;
    voice.volume = volume;
    if (device_ && id == streamVoice_) Mix_VolumeMusic(StreamVolume(volume));
    else if (device_) Mix_Volume(voice.channel, ToMixVolume(volume));
    Note(AudioEvent::Volume, voice);
}

void AudioSystem::SetVoicePaused(VoiceId id, bool paused) {
    auto found = voices_.find(id);
    if (found == voices_.end() || !Alive(found->second)) return;
    Voice& voice = found->second;
    if (device_ && id == streamVoice_) {
        if (paused) Mix_PauseMusic();
        else Mix_ResumeMusic();
    } else if (device_) {
        if (paused) Mix_Pause(voice.channel);
        else Mix_Resume(voice.channel);
    } else if (paused && voice.pausedAt < 0) {
        voice.pausedAt = Now();
    } else if (!paused && voice.pausedAt >= 0) {
        voice.start += Now() - voice.pausedAt;
        voice.pausedAt = -1;
    }
}

bool AudioSystem::Alive(const Voice& voice) const {
    if (device_ && voice.clip->IsStreamed()) return stream_ && Mix_PlayingMusic() != 0;
    if (device_) return Mix_Playing(voice.channel) != 0;
    if (voice.loop) return true;
    double end = voice.pausedAt >= 0 ? voice.pausedAt : Now();
    return end - voice.start + kEndTolerance < voice.clip->Length();
}

bool AudioSystem::IsVoiceAlive(VoiceId id) const {
    auto found = voices_.find(id);
    return found != voices_.end() && Alive(found->second);
}

bool AudioSystem::IsVoicePlaying(VoiceId id) const {
    auto found = voices_.find(id);
    if (found == voices_.end() || !Alive(found->second)) return false;
    const Voice& voice = found->second;
    if (device_ && id == streamVoice_) return Mix_PausedMusic() == 0;
    return device_ ? Mix_Paused(voice.channel) == 0 : voice.pausedAt < 0;
}

void AudioSystem::EndFrame() {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (Alive(it->second)) {
            ++it;
            continue;
        }
        if (device_ && it->first == streamVoice_) EndStream();
        else if (device_) channelVoices_[static_cast<size_t>(it->second.channel)] = 0;
        it = voices_.erase(it);
    }
}

void AudioSystem::Note(AudioEvent event, const Voice& voice) {
    // A device plays for real; only the recording backend keeps a log.
    if (device_) return;
    if (record_.size() >= 2 * kRecordKept) {
        record_.erase(record_.begin(), record_.end() - static_cast<std::ptrdiff_t>(kRecordKept));
    }
    record_.push_back({event, voice.clip->Name(), voice.source, Now(), voice.volume});
    if (event == AudioEvent::Play) playedClips_.insert(voice.clip->Name());
}

double AudioSystem::Now() const { return engine_.GetState().time; }

}  // namespace engine
