#pragma once

namespace library {

// One entry of a dictionary that a scene configures as a list of pairs.
template <class TKey, class TValue>
struct SerializableKeyValuePair {
    TKey key{};
    TValue value{};
};

}  // namespace library
