#include "library/pouch/IntPouch.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace library {

IntPouch::IntPouch(const std::vector<int>& ids) {
    for (int id : ids) AddResource(id, 0, std::nullopt);
}

IntPouch::IntPouch(const std::vector<CountPair>& counts) {
    for (const CountPair& pair : counts) AddResource(pair.key, pair.value, std::nullopt);
}

IntPouch::IntPouch(const std::vector<CountPair>& counts,
                   const std::vector<MaxCountPair>& maxCounts) {
    for (const CountPair& pair : counts) {
        auto max =
            std::find_if(maxCounts.begin(), maxCounts.end(),
                         [&pair](const MaxCountPair& entry) { return entry.key == pair.key; });
        AddResource(pair.key, pair.value, max == maxCounts.end() ? std::nullopt : max->value);
    }
}

void IntPouch::AddResource(int id, int count, std::optional<int> maxCount) {
    if (IntPouchResource* resource = Find(id)) {
        resource->SetCount(count);
        resource->SetMaxCount(maxCount);
    } else {
        resources_.emplace_back(id, count, maxCount);
    }
    ResourceCountChanged.Raise(id, count);
}

void IntPouch::AddResource(const IntPouchResource& resource) {
    AddResource(resource.Id(), resource.Count(), resource.MaxCount());
}

std::vector<int> IntPouch::ResourcesIds() const {
    std::vector<int> ids;
    ids.reserve(resources_.size());
    for (const IntPouchResource& resource : resources_) ids.push_back(resource.Id());
    return ids;
}

bool IntPouch::TryIncreaseResource(int id, int count) {
    IntPouchResource* resource = Find(id);
    if (!resource) {
        WarnMissing(id);
        return false;
    }
    const int old = resource->Count();
    // Compared in 64 bits, so a huge amount cannot wrap round past the maximum.
    const long long wanted = static_cast<long long>(old) + count;
    if (std::optional<int> max = resource->MaxCount(); max && wanted > *max) {
        resource->SetCount(*max);
        ResourceCountChanged.Raise(id, *max);
        ResourceAtMax.Raise(id, static_cast<int>(wanted - *max));
        return false;
    }
    resource->SetCount(static_cast<int>(wanted));
    ResourceCountChanged.Raise(id, resource->Count());
    return true;
}

bool IntPouch::TryDecreaseResource(int id, int count) {
    IntPouchResource* resource = Find(id);
    if (!resource) {
        WarnMissing(id);
        return false;
    }
    if (resource->Count() >= count) {
        resource->SetCount(resource->Count() - count);
        ResourceCountChanged.Raise(id, resource->Count());
        return true;
    }
    ResourceLack.Raise(id, count - resource->Count());
    return false;
}

void IntPouch::AddResource(int id) {
    if (!Find(id)) resources_.emplace_back(id, 0);
}

bool IntPouch::HasResource(int id) const { return Find(id) != nullptr; }

void IntPouch::RemoveResource(int id) {
    std::erase_if(resources_,
                  [id](const IntPouchResource& resource) { return resource.Id() == id; });
}

int IntPouch::GetResource(int id) const {
    const IntPouchResource* resource = Find(id);
    return resource ? resource->Count() : 0;
}

IntPouch::MaxCount IntPouch::GetMaxResourceCount(int id) const {
    const IntPouchResource* resource = Find(id);
    return resource ? resource->MaxCount() : MaxCount(0);
}

void IntPouch::SetMaxResourceCount(int id, MaxCount maxCount) {
    IntPouchResource* resource = Find(id);
    if (!resource) return;
    resource->SetMaxCount(maxCount);
    ResourceMaxCountChanged.Raise(id, maxCount);
}

void IntPouch::ClearResourcesOnly() {
    for (IntPouchResource& resource : resources_) {
        resource.SetCount(0);
        ResourceCountChanged.Raise(resource.Id(), 0);
    }
}

void IntPouch::Clear() { resources_.clear(); }

IntPouch::IntPouchResource* IntPouch::Find(int id) {
    auto found =
        std::find_if(resources_.begin(), resources_.end(),
                     [id](const IntPouchResource& resource) { return resource.Id() == id; });
    return found == resources_.end() ? nullptr : &*found;
}

const IntPouch::IntPouchResource* IntPouch::Find(int id) const {
    return const_cast<IntPouch*>(this)->Find(id);
}

void IntPouch::WarnMissing(int id) {
    engine::Log::Warning("IntPouch: resource {0} isn't exest in pouch!", id);
}

}  // namespace library
