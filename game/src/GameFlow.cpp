/*
 * Holds the one GameFlow, built at the first Instance call.
 */
#include "game/GameFlow.h"

namespace game {

GameFlow& GameFlow::Instance() {
    static GameFlow instance;
    return instance;
}

}  // namespace game
