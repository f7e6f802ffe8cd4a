/*
 * Keeps the child lock shared by the lockable buttons: which button is held, which banner is up
 * and which button owns it. Start prepares a one-shot timer; when it ticks, OnUnlocked performs
 * the button's action and removes the banner. TuneBanner reuses, replaces or creates the banner
 * for a new hold. Disabling the button or losing application focus abandons the hold.
 */
#include "framework/buttons/UIButtonLockableBase.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "framework/animation/DispatcherTimer.h"
#include "framework/application/EntryPointBase.h"
#include "framework/buttons/UIChildLockBannerBase.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace framework {

UIButtonLockableBase::SharedState& UIButtonLockableBase::Shared() {
    return engine::Services::Current().Get<SharedState>();
}

void UIButtonLockableBase::Start() {
    if (!UseChildLock) return;
    // A template set on the button wins; the application's one only fills a gap.
    if (!ChildLockTemplate) {
        if (EntryPointBase* application = EntryPointBase::Current()) {
            ChildLockTemplate = application->ChildLockTemplate;
        }
    }
    DispatcherTimer* timer = GetComponent<DispatcherTimer>();
    if (!timer) timer = GetGameObject()->AddComponent<DispatcherTimer>();
    timer->Interval = std::chrono::milliseconds(UnlockHoldMilliseconds);
    // One hold gives one action, however long the finger stays down.
    timer->IsLooped = false;
    timer->Tick.Subscribe(this, &UIButtonLockableBase::OnUnlocked);
    _unlockTimer = timer;
}

void UIButtonLockableBase::OnUnlocked(DispatcherTimer*) {
    engine::Ref<UIButtonLockableBase> self(this);
    HandleUsersAction();
    // A Click handler may have closed the page this button is on.
    if (!self) return;
    if (DispatcherTimer* timer = _unlockTimer.Get()) timer->Stop();
    DestroyBanners();
}

void UIButtonLockableBase::TuneBanner() {
    UIChildLockBannerBase* banner = Shared().currentBanner.Get();
    if (!banner) {
        if (ShowBanner) CreateBanner();
    } else if (!IsOwnerOfBanner()) {
        if (ShowBanner) {
            // A banner built from the same template moves over to this button; one from a
            // different template has to be rebuilt.
            if (Shared().currentBannerTemplate != ChildLockTemplate.Name()) {
                DestroyBanners();
                CreateBanner();
            } else {
                banner->Reattach(this);
            }
        }
    } else {
        banner->Restart(this);
    }
    // Set last, because the branches above still need the previous owner and DestroyBanners clears
    // it.
    Shared().ownerOfBanner = GetGameObject();
}

void UIButtonLockableBase::CreateBanner() {
    if (!ChildLockTemplate) {
        engine::Log::Warning("'{0}' has invalid 'ChildLockTemplate' value",
                             GetGameObject()->Name());
        return;
    }
    engine::GameObject* copy =
        library::SceneObjectExtendetMethods::AddChild(GetGameObject(), ChildLockTemplate, true);
    if (!copy) return;
    auto* banner = copy->GetComponent<UIChildLockBannerBase>();
    if (!banner) {
        engine::Log::Error("ChildLockTemplate '{0}' builds no banner", ChildLockTemplate.Name());
        // Without this the useless copy would stay behind as a child of the button.
        library::SceneObjectExtendetMethods::Destroy(copy);
        return;
    }
    // Shared state is filled in before Show, so the banner is already registered when it starts.
    Shared().currentBanner = banner;
    Shared().currentBannerTemplate = ChildLockTemplate.Name();
    banner->Show(this);
}

void UIButtonLockableBase::DestroyBanners() {
    if (UIChildLockBannerBase* banner = Shared().currentBanner.Get()) {
        engine::GameObject* object = banner->GetGameObject();
        // Not while its button is being switched off: that switches the banner off itself, and
        // switching a child off in the middle of it leaves the child's components running.
        if (object->ActiveInHierarchy()) object->SetActive(false);
        engine::GameObject::Destroy(object);
    }
    Shared().currentBanner = nullptr;
    Shared().ownerOfBanner = nullptr;
}

void UIButtonLockableBase::ReleaseForGood() {
    if (!UseChildLock) return;
    // Only its own banner: another button's banner stays with that button.
    if (IsOwnerOfBanner()) DestroyBanners();
    Unpress();
}

void UIButtonLockableBase::OnDisable() {
    UIButtonSimpleBase::OnDisable();
    ReleaseForGood();
}

void UIButtonLockableBase::OnApplicationFocus(bool focused) {
    if (!focused) ReleaseForGood();
}

}  // namespace framework
