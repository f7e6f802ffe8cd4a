#include "game/activity/CounterController.h"

#include "game/application/GameFlow.h"

namespace game {

void CounterController::SetCount(int value) {
    if (value == count) return;
    count = value;
    if (value <= countToWin) CountChanged.Raise(value);
    // Read again: a handler may have changed it.
    if (count == countToWin) Finished.Raise();
}

int CounterController::GetCountToWin() { return GameFlow::Instance().CurrentLevel; }

}  // namespace game
