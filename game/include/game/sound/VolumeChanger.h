#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace game {

// On an activity's interaction controller: the music fades down while the activity is played
// and back up at its win. Without a music object it does nothing.
class VolumeChanger : public engine::MonoBehaviour {
public:
    float InGameMusicVolume = 0.05f;

    // Fades the music back to full volume.
    void ReturnMusicVolume();

protected:
    void Start() override;

private:
    engine::Routine LowerMusicAfterPageEntry();
};

}  // namespace game
