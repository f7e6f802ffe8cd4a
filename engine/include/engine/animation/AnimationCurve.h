#pragma once

#include <vector>

namespace engine {

// A number over time given by keys: straight lines between them, or steps that hold each key's
// value until the next. Before the first key and after the last their values hold.
class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    enum class Interpolation { Linear, Constant };

    AnimationCurve() = default;
    // Keys may come in any order. Two keys at the same time make a jump: the later one counts
    // from that time on.
    AnimationCurve(std::vector<Key> keys, Interpolation interpolation = Interpolation::Linear);

    // 0 without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const { return keys_; }
    Interpolation GetInterpolation() const { return interpolation_; }
    bool Empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;
    Interpolation interpolation_ = Interpolation::Linear;
};

}  // namespace engine
