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
    // For long music: the clip Load would find, left in its file and decoded a little at a time
    // while it plays, instead of held decoded. Cached apart from Load's clips. Only one streamed
    // clip sounds at a time: starting another stops the one that played.
    static std::shared_ptr<AudioClip> Stream(const std::string& path);

    // Takes ownership of a chunk decoded into the given mixer format.
    AudioClip(std::string name, Mix_Chunk* chunk, int frequency, int channels, int bytesPerSample);
    // A clip streamed from `file`, `seconds` long, played in the given mixer format.
    AudioClip(std::string name, std::string file, double seconds, int frequency, int channels);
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
    // The decoded sound; nullptr for a streamed clip.
    Mix_Chunk* Chunk() const { return chunk_; }
    bool IsStreamed() const { return !file_.empty(); }
    // The file a streamed clip plays from; empty for a decoded one.
    const std::string& File() const { return file_; }

private:
    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    std::string file_;
    int frequency_;
    int channels_;
    size_t samples_;
    float length_;
};

}  // namespace engine
