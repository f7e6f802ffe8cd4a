#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "library/pouch/IPouch.h"
#include "library/utility/SerializableKeyValuePair.h"

namespace library {

// A pouch of whole-number counts, kept in memory only. An increase past a resource's
// maximum is clipped to it and reported (ResourceAtMax); a decrease below zero is refused and
// reported (ResourceLack). Operations on an id not held are ignored, or logged and answered
// false by the two Try operations.
class IntPouch : public IPouch<int> {
public:
    using CountPair = SerializableKeyValuePair<int, int>;
    using MaxCountPair = SerializableKeyValuePair<int, std::optional<int>>;

    class IntPouchResource {
    public:
        IntPouchResource(int id, int count) : id_(id), count_(count) {}
        IntPouchResource(int id, int count, std::optional<int> maxCount)
            : id_(id), count_(count), maxCount_(maxCount) {}

        int Id() const { return id_; }
        int Count() const { return count_; }
        void SetCount(int count) { count_ = count; }
        // Empty: no limit.
        std::optional<int> MaxCount() const { return maxCount_; }
        void SetMaxCount(std::optional<int> maxCount) { maxCount_ = maxCount; }

    private:
        int id_ = 0;
        int count_ = 0;
        std::optional<int> maxCount_;
    };

    IntPouch() = default;
    // Each id with nothing in it and no maximum.
    explicit IntPouch(const std::vector<int>& ids);
    // The counts in order (a repeated id overwrites the earlier one), without maxima; each
    // pair raises ResourceCountChanged.
    explicit IntPouch(const std::vector<CountPair>& counts);
    // The same, each resource taking the first maximum given for its id, or none.
    IntPouch(const std::vector<CountPair>& counts, const std::vector<MaxCountPair>& maxCounts);

    // Sets the count and maximum of the id, adding it when it is not held, and raises
    // ResourceCountChanged.
    void AddResource(int id, int count, std::optional<int> maxCount);
    void AddResource(const IntPouchResource& resource);

    std::vector<int> ResourcesIds() const override;
    bool TryIncreaseResource(int id, int count) override;
    bool TryDecreaseResource(int id, int count) override;
    void AddResource(int id) override;
    bool HasResource(int id) const override;
    void RemoveResource(int id) override;
    // 0 for an id not held.
    int GetResource(int id) const override;
    // 0 (not none) for an id not held.
    MaxCount GetMaxResourceCount(int id) const override;
    // The count stays as it is, even above the new maximum.
    void SetMaxResourceCount(int id, MaxCount maxCount) override;
    void ClearResourcesOnly() override;
    void Clear() override;

private:
    IntPouchResource* Find(int id);
    const IntPouchResource* Find(int id) const;
    static void WarnMissing(int id);

    std::vector<IntPouchResource> resources_;
};

}  // namespace library
