#pragma once

#include "library/scene/Singletone.h"

namespace game {

// The number of the activity whose scene was created last.
class GameFlow : public library::Singletone<GameFlow> {
public:
    int CurrentLevel = 0;
};

}  // namespace game
