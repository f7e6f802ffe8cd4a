#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"

namespace library {

// A store of countable game resources (coins, stars, lives), each with a whole-number id, a
// count and an optional maximum. Every change of a count or a maximum is announced.
template <class TCount>
class IPouch {
public:
    using MaxCount = std::optional<TCount>;

    virtual ~IPouch() = default;

    // (id, new count)
    engine::Event<int, TCount> ResourceCountChanged;
    // (id, new maximum or none)
    engine::Event<int, MaxCount> ResourceMaxCountChanged;
    // (id, amount missing) when a decrease is refused
    engine::Event<int, TCount> ResourceLack;
    // (id, amount that did not fit) when an increase is clipped at the maximum
    engine::Event<int, TCount> ResourceAtMax;

    // The ids held, in the order they were added.
    virtual std::vector<int> ResourcesIds() const = 0;
    virtual bool TryIncreaseResource(int id, TCount count) = 0;
    virtual bool TryDecreaseResource(int id, TCount count) = 0;
    // Adds the id with nothing in it when it is not held yet.
    virtual void AddResource(int id) = 0;
    virtual bool HasResource(int id) const = 0;
    virtual void RemoveResource(int id) = 0;
    virtual TCount GetResource(int id) const = 0;
    virtual MaxCount GetMaxResourceCount(int id) const = 0;
    virtual void SetMaxResourceCount(int id, MaxCount maxCount) = 0;
    // Every count to zero; the ids and maxima stay.
    virtual void ClearResourcesOnly() = 0;
    // Removes every resource.
    virtual void Clear() = 0;
};

}  // namespace library
