/*
 * Keeps the sound button's pictures in step with the music and toggles it on click. The sound
 * controller holds the playing state; this class reads it back through UpdateValue and passes
 * changes to the options as well. Without a controller, Start subscribes nothing.
 */
#include "game/menu/ToggleContoller.h"

#include "game/application/ApplicationRoot.h"
#include "game/application/OptionsProvider.h"
#include "game/sound/SoundController.h"

namespace game {

void ToggleContoller::Start() {
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    UpdateValue();
    sound->SetVolume(1.0f);
    if (SoundButton)
        SoundButton->onClick.Subscribe([self = engine::Ref<ToggleContoller>(this)] {
            if (self) self->OnSoundButtonClick();
        });
}

void ToggleContoller::OnSoundButtonClick() {
    SoundController* sound = SoundController::Instance();
    if (!sound) return;
    bool play = !sound->IsPlaying();
    if (OptionsProvider* options = ApplicationRoot::AppOptions()) options->SetMusicEnabled(play);
    sound->SetPlaying(play);
    // Must follow SetPlaying, because UpdateValue picks the pictures from IsPlaying.
    UpdateValue();
}

std::shared_ptr<engine::Sprite> ToggleContoller::Picture(const std::string& name) const {
    auto it = ToggleSprites.find(name);
    // An unknown name gives a null sprite instead of adding an entry to the map.
    return it == ToggleSprites.end() ? nullptr : it->second;
}

void ToggleContoller::UpdateValue() {
    SoundController* sound = SoundController::Instance();
    bool playing = sound && sound->IsPlaying();
    if (SoundButtonImage) SoundButtonImage->sprite = Picture(playing ? "music" : "music_no");
    if (SoundButton)
        SoundButton->pressedSprite = Picture(playing ? "music_pressed" : "music_no_pressed");
}

}  // namespace game
