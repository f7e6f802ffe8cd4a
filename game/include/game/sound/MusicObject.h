#pragma once

#include "engine/scene/Prefab.h"

namespace game {

// The template of the music object: the looping background tune on a source that waits for
// the sound controller to start it, and the click sound of the buttons.
engine::Prefab MusicObjectTemplate();

}  // namespace game
