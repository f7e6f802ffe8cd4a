#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "framework/buttons/UIButtonSimpleBase.h"

namespace framework {

class DispatcherTimer;
class UIChildLockBannerBase;

// A button that can sit behind the parental gate. With the gate on, a click does nothing: the
// button acts (raises Click) only once it has been held down for UnlockHoldMilliseconds, and
// meanwhile a banner next to it counts the time down. One banner exists in the whole game, and
// one lockable button can be held at a time; the buttons share both.
class UIButtonLockableBase : public UIButtonSimpleBase {
public:
    bool UseChildLock = false;
    // Show the banner while held.
    bool ShowBanner = true;
    // The banner to create; the application's ChildLockTemplate when empty before the first frame.
    engine::Prefab ChildLockTemplate;
    // The banner's offset, as a share of the button's width (x) and height (y).
    glm::vec2 ChildLockBannerShift{0.0f};
    int UnlockHoldMilliseconds = 2000;

    virtual void Press() {}
    virtual void Unpress() {}
    virtual void FinishBanner() {}
    // Shows, moves over or restarts the shared banner for this button, which then owns it.
    void TuneBanner();
    // Destroys the shared banner, whoever owns it.
    static void DestroyBanners();

    // The shared banner, the button that owns it and the lockable button being held.
    static UIChildLockBannerBase* CurrentBanner() { return Shared().currentBanner.Get(); }
    static engine::GameObject* OwnerOfBanner() { return Shared().ownerOfBanner.Get(); }
    static engine::GameObject* PressedButton() { return Shared().pressedButton.Get(); }

protected:
    // With the gate on: takes the application's banner and sets up the hold timer.
    void Start() override;
    // Releases a held button and takes its banner away, so nothing stays enlarged or shown.
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

    bool IsOwnerOfBanner() const { return Shared().ownerOfBanner.Get() == GetGameObject(); }
    bool IsPressedButton() const { return Shared().pressedButton.Get() == GetGameObject(); }

    engine::Ref<DispatcherTimer> _unlockTimer;
    // The banner and the held button, shared by every lockable button of the running engine.
    struct SharedState {
        engine::Ref<UIChildLockBannerBase> currentBanner;
        engine::Ref<engine::GameObject> ownerOfBanner;
        engine::Ref<engine::GameObject> pressedButton;
        // The template the shared banner was made from: a button with another template
        // replaces the banner instead of borrowing it.
        std::string currentBannerTemplate;
    };
    static SharedState& Shared();

private:
    void OnUnlocked(DispatcherTimer* timer);
    void CreateBanner();
    void ReleaseForGood();
};

}  // namespace framework
