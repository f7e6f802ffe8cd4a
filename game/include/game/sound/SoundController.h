#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace framework {
class Storyboard;
}

namespace game {

class IMusicToggle;

// The background music of the whole game. It lives on one music object that survives scene
// loads: either a scene brings it, or Instance copies ApplicationRoot::MusicTemplate. A later
// copy removes itself at creation. The music starts 0.1 s after the object's first frame when
// the option "IsMusicEnabled" is on.
class SoundController : public engine::MonoBehaviour {
public:
    static constexpr double StartDelay = 0.1;
    static constexpr double FadeSeconds = 1.0;

    // Plays the music; when empty, the audio source of the same object is taken at creation.
    engine::Ref<engine::AudioSource> _audioSource;
    // The background music; set at creation to the clip the source holds.
    std::shared_ptr<engine::AudioClip> MainMusic;
    // Played by the buttons' ClickSound components.
    std::shared_ptr<engine::AudioClip> ClickSound;

    // The single controller, made from the music template when the loaded scenes have none.
    static SoundController* Instance();
    // Does nothing: `Instance()->CheckInstance()` reads as what it is for, making sure the
    // music object exists.
    void CheckInstance() {}

    // 0..1 at once; a fade in progress is abandoned.
    void SetVolume(float newVolume);
    // 0..1 over FadeSeconds, from the volume the music has now, so a fade that interrupts
    // another one goes on from where that one got to.
    void SetVolumeSmoothly(float newVolume);
    // The volume most recently asked for (a fade may still be on its way there).
    float CurrentVolume() const { return _currentVolume; }
    // True plays the music from its start; false stops it.
    void SetPlaying(bool play);
    bool IsPlaying() const;
    // Has the music button, when a loaded scene shows one, redraw itself.
    void UpdateSoundToggleValue();

protected:
    void Awake() override;
    void Start() override;

private:
    static SoundController* CreateFromTemplate();
    static bool MusicEnabled();
    engine::Routine DelayedPlay(double seconds);
    void StopFade();

    inline static engine::Ref<framework::Storyboard> _volumeStoryboard;
    float _currentVolume = 1.0f;
    engine::Ref<IMusicToggle> _cashedToggle;
    inline static engine::Ref<SoundController> _instance;
    // A later copy that removes itself: it must not start the music.
    bool _isDuplicate = false;
};

}  // namespace game
