/*
 * Holds the data of one animation: float curves and sprite curves, each addressed by object path,
 * plus named events on a timeline. The setters replace a curve that already exists for the same
 * target, and keys and events are kept sorted by time so that evaluation can use binary search.
 * Playback position and looping are handled by the player; the clip only supplies values and
 * times.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Steps without blending: a sprite shows from its key's time until the next key. With keys at 0
// and 0.5, time 0.49 gives the first and 0.5 the second. Times before the first key also show the
// first sprite.
std::shared_ptr<Sprite> AnimationClip::SpriteCurve::Evaluate(float time) const {
    if (keys.empty()) return nullptr;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SpriteKey& key) { return t < key.time; });
    return next == keys.begin() ? keys.front().sprite : (next - 1)->sprite;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    // AddEvent clamps to the range from 0 to length_, which is only defined when the length is not
    // negative.
    if (length_ < 0.0f) {
        Log::Warning("Animation clip '{0}' has a negative length ({1}); 0 is used", name_, length_);
        length_ = 0.0f;
    }
}

// Replacing in place keeps one curve per path and property and leaves the others at their index,
// which an existing AnimationBinding relies on.
void AnimationClip::SetCurve(const std::string& path, Property property, AnimationCurve curve) {
    for (FloatCurve& existing : floatCurves_) {
        if (existing.path == path && existing.property == property) {
            existing.curve = std::move(curve);
            return;
        }
    }
    floatCurves_.push_back({path, property, std::move(curve)});
}

void AnimationClip::SetUniformScaleCurve(const std::string& path, const AnimationCurve& curve) {
    SetCurve(path, Property::ScaleX, curve);
    SetCurve(path, Property::ScaleY, curve);
}

// Splits each colour key into four scalar keys at the same time, so colours run through the
// ordinary float curves and a single channel can later be replaced with SetCurve.
void AnimationClip::SetColorCurve(const std::string& path, const std::vector<ColorKey>& keys) {
    static constexpr Property kChannels[] = {Property::ColorR, Property::ColorG, Property::ColorB,
                                             Property::ColorA};
    for (int channel = 0; channel < 4; ++channel) {
        std::vector<AnimationCurve::Key> channelKeys;
        for (const ColorKey& key : keys) channelKeys.push_back({key.time, key.color[channel]});
        SetCurve(path, kChannels[channel], AnimationCurve(std::move(channelKeys)));
    }
}

void AnimationClip::SetSpriteCurve(const std::string& path, std::vector<SpriteKey> keys) {
    // SpriteCurve::Evaluate needs sorted keys. The stable sort keeps keys with equal times in the
    // given order, and the last of them is the one shown.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    for (SpriteCurve& existing : spriteCurves_) {
        if (existing.path == path) {
            existing.keys = std::move(keys);
            return;
        }
    }
    spriteCurves_.push_back({path, std::move(keys)});
}

void AnimationClip::AddEvent(float time, std::string name) {
    // In a clip of 1 s, an event at 1.5 s is kept at 1 s. Left outside, it would lie beyond the
    // clip's end and mix with later passes of a loop.
    float kept = std::clamp(time, 0.0f, length_);
    if (kept != time) {
        Log::Warning(
            "Animation clip '{0}': event '{1}' at {2} s lies outside the clip; it is "
            "moved to {3} s",
            name_, name, time, kept);
    }
    // After every event at the same time, so events at one time fire in the order added.
    auto place = std::upper_bound(events_.begin(), events_.end(), kept,
                                  [](float t, const Event& event) { return t < event.time; });
    events_.insert(place, Event{kept, std::move(name)});
}

}  // namespace engine
