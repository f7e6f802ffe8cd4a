/*
 * Turns sound files or bytes into clips and answers questions about their length and format. The
 * static factories pass the work to the running engine's AudioSystem and return null with a
 * warning when there is none. A clip starts from a measured file, a decoded chunk or a future. In
 * the last case the first getter to need the result blocks until it is ready and stores it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) {
        Log::Warning("Sound '{0}' not loaded: no engine with audio is running", path);
        return nullptr;
    }
    return audio->LoadClip(path);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, const void* data, size_t size) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) {
        Log::Warning("Sound '{0}' not decoded: no engine with audio is running", name);
        return nullptr;
    }
    return audio->DecodeClip(std::move(name), data, size);
}

std::shared_ptr<AudioClip> AudioClip::Stream(const std::string& path) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) {
        Log::Warning("Sound '{0}' not loaded: no engine with audio is running", path);
        return nullptr;
    }
    return audio->StreamClip(path);
}

// The file is opened before this returns, so a missing one gives null here. One that fails to
// decode still gives a clip, which then reads as length 0.
std::shared_ptr<AudioClip> AudioClip::LoadInBackground(const std::string& path) {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) {
        Log::Warning("Sound '{0}' not loaded: no engine with audio is running", path);
        return nullptr;
    }
    return audio->LoadClipInBackground(path);
}

// For streaming: no chunk is taken, just the measured duration. 2.5 seconds at 44100 Hz gives
// 110250 samples; a negative duration counts as 0.
AudioClip::AudioClip(std::string name, std::string file, double seconds, int frequency,
                     int channels)
    : name_(std::move(name)),
      file_(std::move(file)),
      frequency_(frequency),
      channels_(channels),
      samples_(static_cast<size_t>(std::llround(std::max(seconds, 0.0) * frequency))),
      length_(static_cast<float>(std::max(seconds, 0.0))) {}

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, int frequency, int channels,
                     int bytesPerSample)
    : name_(std::move(name)) {
    TakeChunk(chunk, frequency, channels, bytesPerSample);
}

AudioClip::AudioClip(std::string name, std::future<Decoded> decoding)
    : name_(std::move(name)), decoding_(std::move(decoding)) {}

// A pending decode is collected first, since its chunk is reachable only through the future and
// would otherwise leak.
AudioClip::~AudioClip() {
    AwaitDecoding();
    if (chunk_) Mix_FreeChunk(chunk_);
}

void AudioClip::TakeChunk(Mix_Chunk* chunk, int frequency, int channels, int bytesPerSample) const {
    chunk_ = chunk;
    frequency_ = frequency;
    channels_ = channels;
    // One sample here spans all channels: 176400 bytes of 16-bit stereo are 44100 samples. The
    // fallback to 1 avoids dividing by zero.
    size_t frameBytes = static_cast<size_t>(channels > 0 ? channels : 1) *
                        static_cast<size_t>(bytesPerSample > 0 ? bytesPerSample : 1);
    samples_ = chunk ? chunk->alen / frameBytes : 0;
    length_ = frequency > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency) : 0.0f;
}

void AudioClip::AwaitDecoding() const {
    if (!decoding_.valid()) return;
    // get() empties the future, so later calls return early and a failure is logged once.
    Decoded decoded = decoding_.get();
    if (!decoded.chunk)
        Log::Warning("Sound '{0}' could not be decoded: {1}", name_, decoded.failure);
    TakeChunk(decoded.chunk, decoded.frequency, decoded.channels, decoded.bytesPerSample);
}

float AudioClip::Length() const {
    AwaitDecoding();
    return length_;
}

int AudioClip::Frequency() const {
    AwaitDecoding();
    return frequency_;
}

int AudioClip::Channels() const {
    AwaitDecoding();
    return channels_;
}

size_t AudioClip::Samples() const {
    AwaitDecoding();
    return samples_;
}

// The clip keeps ownership; the pointer is null after a failed decode.
Mix_Chunk* AudioClip::Chunk() const {
    AwaitDecoding();
    return chunk_;
}

}  // namespace engine
