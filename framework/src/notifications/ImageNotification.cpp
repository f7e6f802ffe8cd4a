/*
 * Turns a news notice in JSON into a picture pop-up that leads to the store page of another app.
 * FromJson only fills in the fields; Background must be set before Show, which otherwise refuses.
 * Show builds the pop-up on the page and wires its buttons: yes runs OnYes, close just goes back.
 */
#include "framework/notifications/ImageNotification.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/buttons/UIButtonLockableBase.h"
#include "framework/buttons/UIButtonSimpleBase.h"
#include "framework/native/NativePluginFactory.h"
#include "framework/native/StorePages.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/popups/ImagePopUpBase.h"

namespace framework {
namespace {
void GoBack() {
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController()) {
        navigation->GoBack();
    }
}
}  // namespace

std::shared_ptr<ImageNotification> ImageNotification::FromJson(const nlohmann::json& notice) {
    auto image = std::make_shared<ImageNotification>();
    image->ReadCommon(notice);
    engine::Log::Info("News: Creating image notification id = {0}", image->Id);
    const nlohmann::json& data = ObjectAt(notice, "data");
    // The id stands in only when the key is absent; a prefix that is not a string reads as empty.
    image->Prefix = data.contains("prefix") ? StringAt(data, "prefix") : image->Id;
    image->FreePackage = StringAt(data, "free_package");
    image->PaidPackage = StringAt(data, "paid_package");
    image->BackgroundUrl = StringAt(data, "background_x");
    return image;
}

bool ImageNotification::Show(NavigationControl& page) {
    engine::Log::Info("News: Is showing");
    EntryPointBase* application = EntryPointBase::Current();
    if (!Background || !application) {
        engine::Log::Warning("News: notification '{0}' has no picture; nothing is shown", Id);
        return false;
    }
    ImagePopUpBase* popUp = page.CreateImagePopUp();
    if (!popUp) return false;
    // PopUpBase raises ClosedEvent when it is destroyed, so the notice hears of the end whichever
    // button closed it.
    popUp->ClosedEvent.Subscribe(
        Later(this, [](ImageNotification& notice) { notice.OnPopUpClosed(); }));
    popUp->MarginPercent = 5;
    popUp->Init(Background, 1);
    popUp->ShowCloseButton = true;
    if (UIButtonSimpleBase* button = application->CreateUiButtonSimple(popUp->CloseButton.Get())) {
        // Unlike OnYes, closing leaves the notice's show-later setting as it is.
        button->Click.Subscribe([](UIButtonSimpleBase*) {
            engine::Log::Info(" click on CloseButton");
            GoBack();
        });
    }
    if (UIButtonLockableBase* yes = application->CreateUiButtonLockable(popUp->YesButton.Get())) {
        yes->UseChildLock = true;
        yes->ShowBanner = true;
        yes->Click.Subscribe(Later(this, [](ImageNotification& notice) { notice.OnYes(); }));
    }
    return true;
}

void ImageNotification::OnYes() {
    GoBack();
    // Comes before the id check, so a notice with a bad id is closed and marked all the same.
    DoNotShowLater();
    if (!StorePages::IsSafeAppId(FreePackage)) {
        engine::Log::Warning("News: '{0}' is not a store id; no store page is opened", FreePackage);
        return;
    }
    NativePluginFactory factory;
    factory.GetNativePlugin().ShowOtherApp(FreePackage);
}

}  // namespace framework
