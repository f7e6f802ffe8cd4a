#pragma once

namespace game {

// The number of the activity whose scene was created last.
class GameFlow {
public:
    static GameFlow& Instance();
    int CurrentLevel = 0;
};

}  // namespace game
