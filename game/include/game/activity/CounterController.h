#pragma once

#include "engine/core/Event.h"

namespace game {

// The count of an activity run and its target.
class CounterController {
public:
    engine::Event<int> CountChanged;
    engine::Event<> Finished;

    explicit CounterController(int target) : countToWin(target) {}

    int Count() const { return count; }
    // A count up to the target is announced; reaching the target finishes.
    void SetCount(int value);
    int CountToWin() const { return countToWin; }
    // The number the current activity counts to.
    static int GetCountToWin();

private:
    int countToWin;
    int count = 0;
};

}  // namespace game
