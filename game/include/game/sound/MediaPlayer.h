#pragma once

#include <string>
#include <utility>

#include "framework/sound/MediaPlayerBase.h"

namespace game {

// The game's named-sound player, kept by the application for the whole run.
class MediaPlayer : public framework::MediaPlayerBase {
public:
    MediaPlayer(engine::GameObject* root, std::string soundsPath)
        : MediaPlayerBase(root, std::move(soundsPath)) {}
};

}  // namespace game
