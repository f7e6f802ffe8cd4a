#pragma once

namespace game {

// A music on/off button: the sound controller has it redraw itself when the music is switched.
class IMusicToggle {
public:
    virtual ~IMusicToggle() = default;
    // Shows music on or off after SoundController::IsPlaying.
    virtual void UpdateValue() = 0;
};

}  // namespace game
