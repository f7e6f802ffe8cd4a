#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound decoded once into the mixer's format (WAV or Ogg Vorbis), shared by
// every source that plays it.
class AudioClip {
public:
    // The clip at a resource path without extension (under Application::ResourcesPath()),
    // read from `path`.ogg or else `path`.wav. The same path gives back the same clip
    // until it is unloaded (AudioSystem::UnloadClip). Missing or undecodable: a
    // warning the first time, and nullptr every time until it is unloaded.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Decodes a WAV or Ogg Vorbis file held in memory; not cached.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, const void* data, size_t size);

    // Takes ownership of a chunk decoded into the given mixer format.
    AudioClip(std::string name, Mix_Chunk* chunk, int frequency, int channels, int bytesPerSample);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource path without extension (or the name given to FromBytes).
    const std::string& Name() const { return name_; }
    // In seconds.
    float Length() const { return length_; }
    // Of the decoded sound, which is the mixer's format rather than the file's.
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    size_t Samples() const { return samples_; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    std::string name_;
    Mix_Chunk* chunk_;
    int frequency_;
    int channels_;
    size_t samples_;
    float length_;
};

}  // namespace engine
