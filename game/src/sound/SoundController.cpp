/*
 * Keeps one music object alive across scenes and controls its playing and volume. Instance returns
 * the known controller, finds one in the scenes or builds one from the application's template.
 * Awake uses the shared flag isGameStarted to tell the first controller from later copies, which
 * destroy themselves. Start then waits before it plays, if the music option is on. The volume is
 * set at once or through a storyboard fade, and a running fade is stopped before either change.
 */
#include "game/sound/SoundController.h"

#include <chrono>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"
#include "framework/application/EntryPointBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/loading/LevelsLoader.h"
#include "game/sound/IMusicToggle.h"

namespace game {

SoundController* SoundController::Instance() {
    if (!_instance) {
        SoundController* found = nullptr;
        for (SoundController* candidate : engine::FindObjectsOfType<SoundController>()) {
            // A copy marks itself in Awake before it asks to be destroyed. The search may still
            // find it, and keeping it would leave _instance on a dying object.
            if (!candidate->_isDuplicate) {
                found = candidate;
                break;
            }
        }
        _instance = found ? found : CreateFromTemplate();
    }
    return _instance.Get();
}

// Returns null only when no engine runs, so callers of Instance must test for it. Lowering
// isGameStarted has to come before the copy is made, or Awake would take the new object for a
// duplicate and destroy it.
SoundController* SoundController::CreateFromTemplate() {
    engine::Engine* running = engine::Engine::Current();
    if (!running) {
        engine::Log::Error("SoundController: no engine is running; there is no music object");
        return nullptr;
    }
    // No music object is alive, so the next one to awake is the real one.
    LevelsLoader::Instance().isGameStarted = false;
    auto* application = dynamic_cast<ApplicationRoot*>(framework::EntryPointBase::Current());
    engine::GameObject* object = nullptr;
    if (application && application->MusicTemplate) {
        object = application->MusicTemplate.Instantiate();
    }
    if (!object) {
        // Callers still get a controller; without the template it just has nothing to play.
        engine::Log::Warning("SoundController: no music template to copy; the game has no music");
        object = engine::GameObject::Create("Music");
        object->AddComponent<engine::AudioSource>()->playOnAwake = false;
    }
    running->Scenes().DontDestroyOnLoad(object);
    // Searched below the object too, inactive children included. If there is none, one is added,
    // and its Awake picks up an audio source on the same object.
    auto* controller = object->GetComponentInChildren<SoundController>(true);
    if (!controller) {
        engine::Log::Warning("SoundController: the music template '{0}' has no SoundController",
                             object->Name());
        controller = object->AddComponent<SoundController>();
    }
    return controller;
}

void SoundController::Awake() {
    LevelsLoader& loader = LevelsLoader::Instance();
    if (loader.isGameStarted) {
        _isDuplicate = true;
        engine::GameObject::Destroy(GetGameObject());
        return;
    }
    engine::Engine::Current()->Scenes().DontDestroyOnLoad(GetGameObject());
    // A source assigned beforehand wins over the one on this object.
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
    if (engine::AudioSource* source = _audioSource.Get()) {
        _currentVolume = source->Volume();
        MainMusic = source->clip;
    } else {
        engine::Log::Error("SoundController on '{0}' has no audio source: the game has no music",
                           GetGameObject()->Name());
    }
    // Raised even when there is no source, so a later copy is a duplicate all the same.
    loader.isGameStarted = true;
}

void SoundController::Start() {
    if (_isDuplicate) return;
    StartRoutine(DelayedPlay(StartDelay));
}

engine::Routine SoundController::DelayedPlay(double seconds) {
    co_await engine::Seconds(seconds);
    // Read after the wait, so a change of the option during the delay still counts. The toggle
    // below is refreshed whether or not music plays.
    if (MusicEnabled()) {
        if (engine::AudioSource* source = _audioSource.Get()) source->Play();
    }
    UpdateSoundToggleValue();
}

bool SoundController::MusicEnabled() {
    OptionsProvider* options = ApplicationRoot::AppOptions();
    // Without a settings store the option reads as its default, on.
    return !options || options->MusicEnabled();
}

void SoundController::SetVolume(float newVolume) {
    _currentVolume = newVolume;
    // A fade left running would overwrite the new volume at its next tick.
    StopFade();
    if (engine::AudioSource* source = _audioSource.Get()) source->SetVolume(newVolume);
}

void SoundController::SetVolumeSmoothly(float newVolume) {
    _currentVolume = newVolume;
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    auto fade = std::make_shared<framework::DoubleAnimation>();
    // Starts from the volume heard now: a fade from 1 to 0.2 that is cut off at 0.6 by a return to
    // 1 goes on from 0.6 without a jump.
    fade->From = source->Volume();
    fade->To = newVolume;
    fade->Duration = std::chrono::duration<double>(FadeSeconds);
    // The tick holds a Ref instead of a raw pointer and tests it, as the source may be gone before
    // the fade ends.
    fade->Tick.Subscribe([music = engine::Ref<engine::AudioSource>(source)](float volume) {
        if (music) music->SetVolume(volume);
    });
    StopFade();
    auto* storyboard = GetGameObject()->AddComponent<framework::Storyboard>();
    storyboard->IsDestroyOnStop = true;
    storyboard->Children.push_back(fade);
    // Remembered so that StopFade can reach it when the next volume change comes.
    _volumeStoryboard = storyboard;
    storyboard->Begin();
}

void SoundController::StopFade() {
    if (framework::Storyboard* running = _volumeStoryboard.Get()) running->Stop();
    _volumeStoryboard = nullptr;
}

// Does not look at the music option; that is up to the caller. Playing starts with the clip kept
// by Awake, whatever the source held last.
void SoundController::SetPlaying(bool play) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    if (!play) {
        source->Stop();
        return;
    }
    source->clip = MainMusic;
    source->Play();
}

bool SoundController::IsPlaying() const {
    engine::AudioSource* source = _audioSource.Get();
    return source && source->IsPlaying();
}

void SoundController::UpdateSoundToggleValue() {
    // Searched again once the remembered toggle is gone, for example with its scene. Having no
    // toggle is fine.
    if (!_cashedToggle) _cashedToggle = engine::FindObjectOfType<IMusicToggle>();
    if (IMusicToggle* toggle = _cashedToggle.Get()) toggle->UpdateValue();
}

}  // namespace game
