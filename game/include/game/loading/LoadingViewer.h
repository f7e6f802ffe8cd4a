#pragma once

#include "game/loading/LevelsLoader.h"
#include "library/views/BaseTargetViewer.h"

namespace game {

// The loading view: shown while the activity loader loads a scene.
class LoadingViewer : public library::BaseTargetViewer<LevelsLoader> {};

}  // namespace game
