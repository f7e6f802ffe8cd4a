#pragma once

#include <climits>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "library/utility/RandomGenerator.h"

namespace library {

// Random choice, sums and searches over any sized sequence. "Nothing" is the element
// type's empty value (nullptr for pointers).
class CollectionExtensions {
public:
    template <class Collection>
    using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<Collection&>()))>;
    template <class Collection>
    using WeightOf = std::function<float(const ElementOf<Collection>&)>;

    // An element at a uniformly drawn index; an empty collection is logged and gives nothing.
    template <class Collection>
    static ElementOf<Collection> Random(const Collection& collection) {
        return Random(collection, RandomGenerator::Shared());
    }
    template <class Collection>
    static ElementOf<Collection> Random(const Collection& collection, RandomGenerator& random) {
        int count = static_cast<int>(std::size(collection));
        if (count == 0) {
            engine::Log::Warning("Random: the collection is empty; nothing is chosen");
            return {};
        }
        return *std::next(std::begin(collection), random.Next(count));
    }

    // Weighted choice: with r drawn in [0, 1], the first element at which the running sum of
    // weights reaches r times the total; nothing when the walk ends first.
    template <class Collection>
    static ElementOf<Collection> Random(const Collection& collection,
                                        const WeightOf<Collection>& sumGetterFunc) {
        return Random(collection, sumGetterFunc, RandomGenerator::Shared());
    }
    template <class Collection>
    static ElementOf<Collection> Random(const Collection& collection,
                                        const WeightOf<Collection>& sumGetterFunc,
                                        RandomGenerator& rnd) {
        return Random(collection, sumGetterFunc, std::function<float()>([&rnd] {
                          return static_cast<float>(rnd.NextDouble());
                      }));
    }
    template <class Collection>
    static ElementOf<Collection> Random(const Collection& collection,
                                        const WeightOf<Collection>& sumGetterFunc,
                                        const std::function<float()>& rnd01Func) {
        if (!sumGetterFunc || !rnd01Func) {
            engine::Log::Warning("Random: no weight or draw function; nothing is chosen");
            return {};
        }
        float threshold = rnd01Func() * Sum(collection, sumGetterFunc);
        float runningSum = 0.0f;
        for (const auto& element : collection) {
            runningSum += sumGetterFunc(element);
            if (runningSum >= threshold) return element;
        }
        return {};
    }

    template <class Collection, class Getter>
    static auto Sum(const Collection& collection, const Getter& sumGetterFunc) {
        std::remove_cvref_t<std::invoke_result_t<const Getter&, const ElementOf<Collection>&>>
            total{};
        for (const auto& element : collection) total += sumGetterFunc(element);
        return total;
    }

    // The largest value the getter gives; INT_MIN for an empty collection.
    template <class Collection, class Getter>
    static int Max(const Collection& collection, const Getter& maxGetterFunc) {
        int largest = INT_MIN;
        for (const auto& element : collection) {
            int value = maxGetterFunc(element);
            if (value > largest) largest = value;
        }
        return largest;
    }

    // The index of the first equal element, or -1.
    template <class Collection, class Element>
    static int IndexOf(const Collection& collection, const Element& element) {
        int index = 0;
        for (const auto& candidate : collection) {
            if (candidate == element) return index;
            ++index;
        }
        return -1;
    }
};

}  // namespace library
