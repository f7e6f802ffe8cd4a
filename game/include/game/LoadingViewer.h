#pragma once

#include "game/LevelsLoader.h"
#include "library/BaseTargetViewer.h"

namespace game {

// The loading view: shown while the activity loader loads a scene.
class LoadingViewer : public library::BaseTargetViewer<LevelsLoader> {};

}  // namespace game
