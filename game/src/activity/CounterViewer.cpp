/*
 * Shows a counter's value as one or two digit pictures and speaks it. Show subscribes to the
 * counter's CountChanged, each change redraws the digits and plays the number's clip, and Hide
 * unsubscribes.
 */
#include "game/activity/CounterViewer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/activity/TextCounterViewer.h"
#include "game/sound/NumberSound.h"

namespace game {

void CounterViewer::Awake() {
    BaseTargetViewer::Awake();
    std::erase(numbers, nullptr);
    _source = GetComponent<engine::AudioSource>();
    if (!_source) _source = GetGameObject()->AddComponent<engine::AudioSource>();
    _source->playOnAwake = false;
}

void CounterViewer::Show(CounterController* counter) {
    // The old counter must be let go before the base class is given the new one, or its changes
    // would still arrive here.
    if (Target) Target->CountChanged.Unsubscribe(this, &CounterViewer::OnCounterChanged);
    BaseTargetViewer::Show(counter);
    if (Target) Target->CountChanged.Subscribe(this, &CounterViewer::OnCounterChanged);
    // The display starts at 0 whatever the counter holds; 0 is drawn but not spoken.
    OnCounterChanged(0);
}

void CounterViewer::Hide() {
    if (Target) Target->CountChanged.Unsubscribe(this, &CounterViewer::OnCounterChanged);
    SetShown(unitsImage.Get(), false);
    SetShown(dozensImage.Get(), false);
    BaseTargetViewer::Hide();
}

std::shared_ptr<engine::Sprite> CounterViewer::DigitSprite(int digit) const {
    if (digit < 0 || static_cast<size_t>(digit) >= numbers.size()) return nullptr;
    return numbers[static_cast<size_t>(digit)];
}

void CounterViewer::SetShown(engine::Image* image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}

void CounterViewer::OnCounterChanged(int count) {
    SetShown(unitsImage.Get(), false);
    SetShown(dozensImage.Get(), false);
    SetShown(unitsImage.Get(), true);
    if (count > 9) {
        SetShown(dozensImage.Get(), true);
        // The tens go to unitsImage, the left picture: 12 shows 1 there and 2 in dozensImage. A
        // single digit uses unitsImage alone.
        if (unitsImage) unitsImage->sprite = DigitSprite(count / 10);
        if (dozensImage) dozensImage->sprite = DigitSprite(count % 10);
    } else if (unitsImage) {
        unitsImage->sprite = DigitSprite(count);
    }
    engine::Log::Info("Counter shows {0}", count);
    if (count != 0) Speak(count);
}

void CounterViewer::Speak(int count) {
    if (!_source) return;
    std::string path = NumberSound::PathOf(TextCounterViewer::SoundPrefix + std::to_string(count));
    // Clips are cached by full path, so another numbers language gets entries of its own. A failed
    // load is cached as empty and stays silent.
    auto it = _nameSoundMap.find(path);
    if (it == _nameSoundMap.end()) it = _nameSoundMap.emplace(path, NumberSound::Load(path)).first;
    _source->clip = it->second;
    if (_source->clip) _source->Play();
}

}  // namespace game
