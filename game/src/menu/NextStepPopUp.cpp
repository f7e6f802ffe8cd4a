/*
 * Offers another app: accepting leaves the pop-up and asks the native plugin to show that app,
 * while declining just navigates back. Closing also destroys the pop-up's object.
 */
#include "game/menu/NextStepPopUp.h"

#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/native/NativePluginFactory.h"
#include "framework/navigation/NavigationControllerBase.h"

namespace game {
namespace {
void GoBack() {
    if (auto* navigation = framework::EntryPointBase::NavigationController()) navigation->GoBack();
}
}  // namespace

void NextStepPopUp::Start() {
    framework::PopUpBase::Start();
    if (GetItNowButton)
        GetItNowButton->DelayedClick.Subscribe(this, &NextStepPopUp::OnGetItButtonClicked);
    if (NoThanksButton) NoThanksButton->onClick.Subscribe([] { GoBack(); });
}

void NextStepPopUp::OnGetItButtonClicked() {
    // Copied first, so that no member is read after GoBack, which may close this pop-up.
    std::string id = NextAppStoreId;
    GoBack();
    framework::NativePluginFactory factory;
    factory.GetNativePlugin().ShowOtherApp(id);
}

void NextStepPopUp::Close(std::function<void()> onComplete) {
    engine::Ref<engine::GameObject> object(GetGameObject());
    framework::PopUpBase::Close([onComplete, object] {
        // The caller's callback runs while the object still exists; destruction comes last.
        if (onComplete) onComplete();
        if (object) engine::GameObject::Destroy(object.Get());
    });
}

}  // namespace game
