#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioClip;

// Plays clips on the object: one main clip (Play, PlayDelayed) and any number of
// one-shots on top. Disabling or destroying the source stops all of its sound.
class AudioSource : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    // Read when the clip starts; a change takes effect at the next Play.
    bool loop = false;
    // Plays the clip when the source is enabled for the first time.
    bool playOnAwake = true;
    // Kept for the game to read only: SDL_mixer cannot shift pitch, so it is not heard.
    float pitch = 1.0f;

    float Volume() const { return volume_; }
    // 0..1 (clamped); heard at once on whatever is playing.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays the clip from the start, restarting it if it is playing.
    void Play();
    // Plays the clip once `seconds` of game time have passed; it counts as playing meanwhile.
    void PlayDelayed(double seconds);
    // Plays another clip over whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    // Stops the clip, the one-shots and a pending delayed start.
    void Stop();
    void Pause();
    void UnPause();
    // Something sounds or waits for its delayed start; false while paused.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    bool CanPlay(const AudioClip* what) const;
    void StartClip();
    float VoiceVolume(float scale) const;
    void ApplyVolume();
    void ForgetFinishedOneShots();

    float volume_ = 1.0f;
    bool mute_ = false;
    bool paused_ = false;
    bool enabledBefore_ = false;
    double delayedStart_ = -1;  // game time of a pending PlayDelayed; < 0: none
    VoiceId clipVoice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
