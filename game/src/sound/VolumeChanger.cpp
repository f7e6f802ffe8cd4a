#include "game/sound/VolumeChanger.h"

#include "engine/scene/Find.h"
#include "game/sound/SoundController.h"

namespace game {

// Plain searches, never SoundController::Instance: changing the volume must not create music.

void VolumeChanger::Start() { StartRoutine(LowerMusicAfterPageEntry()); }

engine::Routine VolumeChanger::LowerMusicAfterPageEntry() {
    // The page of an activity entered straight away creates the music object at the end of the
    // scene's first frame, after this start.
    co_await engine::NextFrame();
    if (auto* music = engine::FindObjectOfType<SoundController>()) {
        music->SetVolumeSmoothly(InGameMusicVolume);
    }
}

void VolumeChanger::ReturnMusicVolume() {
    // A win in the very first frame must not be followed by the lowering.
    StopAllRoutines();
    if (auto* music = engine::FindObjectOfType<SoundController>()) music->SetVolumeSmoothly(1.0f);
}

}  // namespace game
