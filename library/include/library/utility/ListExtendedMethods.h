#pragma once

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "library/utility/RandomGenerator.h"

namespace library {

// In-place shuffling and random picks over lists.
class ListExtendedMethods {
public:
    // A Fisher-Yates shuffle from the end, drawing from the shared generator: a new order every
    // time, and the same orders again in a session run with a fixed seed.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, RandomGenerator::Shared());
    }
    template <class T>
    static void Shuffle(std::vector<T>& list, RandomGenerator& random) {
        for (size_t n = list.size(); n > 1; --n) {
            size_t k = static_cast<size_t>(random.Next(static_cast<int>(n)));
            using std::swap;
            swap(list[n - 1], list[k]);
        }
    }

    // An element at a uniformly drawn index; an empty list is logged and gives nothing.
    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) {
            engine::Log::Warning("GetRandomItem: the list is empty; nothing is chosen");
            return T{};
        }
        return list[static_cast<size_t>(
            RandomGenerator::Shared().Next(static_cast<int>(list.size())))];
    }
};

}  // namespace library
