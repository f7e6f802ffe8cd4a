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
    : name_(std::move(name)), chunk_(chunk), frequency_(frequency), channels_(channels) {
    size_t frameBytes = static_cast<size_t>(channels > 0 ? channels : 1) *
                        static_cast<size_t>(bytesPerSample > 0 ? bytesPerSample : 1);
    samples_ = chunk ? chunk->alen / frameBytes : 0;
    length_ = frequency > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency) : 0.0f;
}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace engine
