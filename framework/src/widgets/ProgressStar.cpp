/*
 * Switches a star between its lit and unlit pictures by activating one and deactivating the other.
 * AnimateFill goes through SetFill and adds the zoom and the sound, using the animator and audio
 * source that Awake finds on the same object; either may be absent.
 */
#include "framework/widgets/ProgressStar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace framework {
namespace {

void Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (engine::Image* picture = image.Get()) picture->GetGameObject()->SetActive(shown);
}

}  // namespace

void ProgressStar::Awake() {
    _animator = GetComponent<engine::Animator>();
    _appearingSound = GetComponent<engine::AudioSource>();
}

void ProgressStar::SetFill() {
    Show(Background, false);
    Show(Foreground, true);
}

void ProgressStar::AnimateFill() {
    SetFill();
    if (engine::Animator* animator = _animator.Get()) animator->Play(ZoomState);
    if (engine::AudioSource* sound = _appearingSound.Get()) sound->Play();
}

void ProgressStar::SetEmpty() {
    // The first star is never shown unlit: emptying it lights it instead.
    if (_isFirst) {
        SetFill();
        return;
    }
    Show(Foreground, false);
    Show(Background, true);
    if (engine::Image* background = Background.Get()) {
        // The sprite is chosen on each call, so a change of _isLast shows the next time the star
        // is emptied.
        background->sprite = _isLast ? LastUnmarkedStarSprite : UnmarkedStarSprite;
    }
}

int ProgressStar::GetWidth() const {
    // The size comes from the background picture, cut to a whole number, and is 0 when there is
    // none.
    engine::Image* background = Background.Get();
    return background ? static_cast<int>(background->GetRectTransform()->sizeDelta.x) : 0;
}

int ProgressStar::GetHeight() const {
    engine::Image* background = Background.Get();
    return background ? static_cast<int>(background->GetRectTransform()->sizeDelta.y) : 0;
}

}  // namespace framework
