/*
 * Feeds pointer events into the child lock. With UseChildLock off, a click acts at once; with it
 * on, a press starts the unlock timer, and the action comes from that timer's tick unless release
 * or the end of a drag stops it first.
 */
#include "framework/buttons/UIButtonLockable.h"

#include "framework/animation/DispatcherTimer.h"
#include "framework/buttons/UIChildLockBannerBase.h"

namespace framework {

void UIButtonLockable::OnPointerClick(engine::PointerEventData& eventData) {
    // With the gate on a tap must not act, not even through the engine button's onClick.
    if (UseChildLock) return;
    engine::Button::OnPointerClick(eventData);
    // Checked after the engine's click, whose handlers may have switched this button off.
    if (IsActiveAndEnabled() && IsInteractable()) HandleUsersAction();
}

void UIButtonLockable::OnPointerDown(engine::PointerEventData& eventData) {
    UIButtonLockableBase::OnPointerDown(eventData);
    // The shared slot allows one hold at a time, so a second finger on another button starts
    // nothing.
    if (UseChildLock && !Shared().pressedButton && IsInteractable()) Press();
}

void UIButtonLockable::OnPointerUp(engine::PointerEventData& eventData) {
    UIButtonLockableBase::OnPointerUp(eventData);
    if (UseChildLock && IsPressedButton()) Unpress();
}

void UIButtonLockable::OnEndDrag(engine::PointerEventData&) {
    if (UseChildLock && IsPressedButton()) Unpress();
}

void UIButtonLockable::Press() {
    Shared().pressedButton = GetGameObject();
    if (DispatcherTimer* timer = _unlockTimer.Get()) timer->Begin();
    TuneBanner();
}

void UIButtonLockable::Unpress() {
    // Another button's hold is not this one's to end.
    if (IsPressedButton()) Shared().pressedButton = nullptr;
    if (DispatcherTimer* timer = _unlockTimer.Get()) timer->Stop();
    FinishBanner();
}

void UIButtonLockable::FinishBanner() {
    UIChildLockBannerBase* banner = Shared().currentBanner.Get();
    if (banner && IsOwnerOfBanner()) banner->Finish();
}

}  // namespace framework
