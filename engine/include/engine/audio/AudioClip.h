#pragma once

#include <cstddef>
#include <future>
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
    // For long sounds built into a page ahead of their playing: the clip Load would give, at
    // once, decoded on a thread of its own meanwhile; whatever needs its sound (playing it, its
    // length) waits for the decoding. Cached with Load's clips. A file that is found but cannot
    // be decoded gives a silent clip of no length, with a warning when it is first needed.
    static std::shared_ptr<AudioClip> LoadInBackground(const std::string& path);

    // What decoding a sound gave: the chunk in the given mixer format, or why there is none.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        int frequency = 0;
        int channels = 0;
        int bytesPerSample = 0;
        std::string failure{};
    };

    // Takes ownership of a chunk decoded into the given mixer format.
    AudioClip(std::string name, Mix_Chunk* chunk, int frequency, int channels, int bytesPerSample);
    // A clip streamed from `file`, `seconds` long, played in the given mixer format.
    AudioClip(std::string name, std::string file, double seconds, int frequency, int channels);
    // A clip whose sound is being decoded elsewhere; it takes ownership of the chunk that comes.
    AudioClip(std::string name, std::future<Decoded> decoding);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource path without extension (or the name given to FromBytes).
    const std::string& Name() const { return name_; }
    // In seconds.
    float Length() const;
    // Of the decoded sound, which is the mixer's format rather than the file's.
    int Frequency() const;
    int Channels() const;
    // Sample frames (one sample per channel each).
    size_t Samples() const;
    // The decoded sound; nullptr for a streamed clip.
    Mix_Chunk* Chunk() const;
    bool IsStreamed() const { return !file_.empty(); }
    // The file a streamed clip plays from; empty for a decoded one.
    const std::string& File() const { return file_; }

private:
    // Returns once the sound decoded in the background is there (at once for any other clip).
    void AwaitDecoding() const;
    void TakeChunk(Mix_Chunk* chunk, int frequency, int channels, int bytesPerSample) const;

    std::string name_;
    std::string file_;
    // A clip decoded in the background has its sound, and so the fields below, only once the
    // decoding is awaited.
    mutable std::future<Decoded> decoding_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable int frequency_ = 0;
    mutable int channels_ = 0;
    mutable size_t samples_ = 0;
    mutable float length_ = 0;
};

}  // namespace engine
