/*
 * Samples a value over time from keys, either in steps or by straight lines between neighbours.
 * The constructor sorts the keys once, and evaluation depends on that order.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys, Interpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    // An empty curve yields 0, and outside the keys the nearest end value is held, so the search
    // below has a key on both sides.
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The first key after `time`: its predecessor is at or before it, and strictly earlier.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Key& key) { return t < key.time; });
    const Key& before = *(next - 1);
    if (interpolation_ == Interpolation::Constant) return before.value;
    float fraction = (time - before.time) / (next->time - before.time);
    // With keys (0, 10) and (2, 20), time 0.5 gives a fraction of 0.25 and the value 12.5.
    return before.value + (next->value - before.value) * fraction;
}

}  // namespace engine
