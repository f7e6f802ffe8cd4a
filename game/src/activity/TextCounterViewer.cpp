/*
 * Shows a counter's value as text and plays the sound of each new number. Show moves the
 * CountChanged subscription to the new counter and Hide ends it. Clips are loaded on first use and
 * kept by path in _nameSoundMap.
 */
#include "game/activity/TextCounterViewer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/sound/NumberSound.h"

namespace game {

void TextCounterViewer::Awake() {
    BaseTargetViewer::Awake();
    _source = GetComponent<engine::AudioSource>();
    if (!_source) _source = GetGameObject()->AddComponent<engine::AudioSource>();
    _source->playOnAwake = false;
    if (!countText) {
        engine::Log::Error("'{0}' has invalid '{1}' value", GetGameObject()->Name(), "countText");
    }
}

void TextCounterViewer::Show(CounterController* counter) {
    // Target still names the former counter here, so this has to come before the base class takes
    // the new one.
    if (Target) Target->CountChanged.Unsubscribe(this, &TextCounterViewer::OnCounterChanged);
    BaseTargetViewer::Show(counter);
    if (Target) Target->CountChanged.Subscribe(this, &TextCounterViewer::OnCounterChanged);
    // Resets the text to 0 silently, as zero has no sound.
    OnCounterChanged(0);
}

void TextCounterViewer::Hide() {
    if (Target) Target->CountChanged.Unsubscribe(this, &TextCounterViewer::OnCounterChanged);
    BaseTargetViewer::Hide();
}

void TextCounterViewer::OnCounterChanged(int count) {
    if (countText) countText->text = std::to_string(count);
    engine::Log::Info("Counter shows {0}", count);
    if (count != 0) PlaySound(SoundPrefix + std::to_string(count));
}

void TextCounterViewer::PlaySound(const std::string& name) {
    if (!_source) return;
    std::string path = NumberSound::PathOf(name);
    auto it = _nameSoundMap.find(path);
    // A load that gives no clip is remembered too, so that path is not tried again.
    if (it == _nameSoundMap.end()) it = _nameSoundMap.emplace(path, NumberSound::Load(path)).first;
    // Each clip is set before it plays, so a remembered name never plays another's sound.
    _source->clip = it->second;
    if (_source->clip) _source->Play();
}

void TextCounterViewer::PlaceCounterInRightCorner() {
    if (_backgroundForViewer) {
        _backgroundForViewer->anchorMin = {1.0f, 1.0f};
        _backgroundForViewer->anchorMax = {1.0f, 1.0f};
        // The half turn about y mirrors the panel around its left edge, so from the right corner
        // it reaches back into the screen. The text's own half turn below cancels this one when it
        // sits inside the panel.
        _backgroundForViewer->pivot = {0.0f, 1.0f};
        _backgroundForViewer->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    if (countText) countText->GetTransform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
}

}  // namespace game
