/*
 * Puts up a pop-up for the first promoted app that has not been shown, has a usable store id and
 * is not installed. Its buttons lead to the store or quit the application. When no promotion can
 * be shown, navigation goes back instead. A promotion is marked as shown by the yes and cancel
 * buttons, while the later button leaves it unmarked.
 */
#include "framework/promotion/PromotionsHelper.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"
#include "framework/application/OptionsProviderBase.h"
#include "framework/buttons/UIButtonLockableBase.h"
#include "framework/buttons/UIButtonSimpleBase.h"
#include "framework/native/StorePages.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/popups/ImagePopUpBase.h"
#include "framework/promotion/AppData.h"
#include "framework/resources/ResourcesLoaderBase.h"

namespace framework {
namespace {

// The lite build is preferred. The full one is tried only when the app has no lite entry at all,
// not when that entry merely has an empty id.
std::string StoreIdOf(const std::string& promo, const std::string& fullBuildName,
                      const std::string& liteBuildName) {
    std::optional<AppBuildData> build = AppData::GetAppBuildData(promo, liteBuildName);
    if (!build) build = AppData::GetAppBuildData(promo, fullBuildName);
    if (!build) return {};
    return build->RedirectId.empty() ? build->Id : build->RedirectId;
}

void MarkShown(const std::string& promo) {
    if (OptionsProviderBase* options = EntryPointBase::Options()) options->MarkPromoAsShown(promo);
}

}  // namespace

void PromotionsHelper::PreparePromotion(NavigationControl& pageBase) {
    EntryPointBase* application = EntryPointBase::Current();
    if (!application) return;
    // Called for its loading effect: AllBuilds does not read the catalogue itself.
    AppData::GetAllApps();
    BuildsRelation relation;
    auto found = AppData::AllBuilds().find(application->BuildName);
    // For an unknown build the relation stays empty, and ShowPromotion gets two empty build names.
    if (found != AppData::AllBuilds().end()) relation = found->second;
    const OptionsProviderBase* options = EntryPointBase::Options();
    for (const std::string& promo : application->Promos) {
        // The stored flag is tested first, which spares the native query for promotions already
        // shown.
        if ((options && options->IsPromoShown(promo)) || !IsOffered(promo)) continue;
        // One that fails to show is not marked, and the loop goes on to the next.
        if (ShowPromotion(pageBase, promo, relation.Full, relation.Free)) return;
    }
    application->BackNavigationByEscape = true;
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController()) {
        navigation->GoBack();
    }
}

// Either version counts: one installed copy, free or full, is enough to withhold the offer. Ids
// that fail the check are left out of the query, and with none left there is nothing to offer.
bool PromotionsHelper::IsOffered(const std::string& promo) {
    std::vector<std::string> ids;
    for (const std::string& id :
         {AppData::GetFreeVersionId(promo), AppData::GetFullVersionId(promo)}) {
        if (StorePages::IsSafeAppId(id)) ids.push_back(id);
    }
    return !ids.empty() && _nativePlugin.GetNativePlugin().CountInstalledApps(ids) == 0;
}

bool PromotionsHelper::ShowPromotion(NavigationControl& pageBase, const std::string& promo,
                                     const std::string& fullBuildName,
                                     const std::string& liteBuildName) {
    EntryPointBase* application = EntryPointBase::Current();
    ResourcesLoaderBase* loader = EntryPointBase::ResourcesLoader();
    if (!application || !loader) return false;
    std::string storeId = StoreIdOf(promo, fullBuildName, liteBuildName);
    if (!StorePages::IsSafeAppId(storeId)) {
        engine::Log::Warning("The promotion '{0}' has no store id; it is skipped", promo);
        return false;
    }
    std::shared_ptr<engine::Texture> picture = loader->LoadTexture(PromosImagesPath + promo);
    if (!picture) {
        engine::Log::Warning("The promotion '{0}' has no picture; it is skipped", promo);
        return false;
    }
    ImagePopUpBase* popUp = pageBase.CreateImagePopUp();
    if (!popUp) return false;
    popUp->MarginPercent = 5;
    popUp->Init(picture);
    if (UIButtonLockableBase* yes = application->CreateUiButtonLockable(popUp->YesButton.Get())) {
        yes->UseChildLock = true;
        yes->ShowBanner = true;
        // The handlers run after this method has returned, so they capture copies and no pointer
        // to the helper.
        yes->Click.Subscribe([promo, storeId](UIButtonSimpleBase*) {
            MarkShown(promo);
            NativePluginFactory factory;
            factory.GetNativePlugin().ShowOtherApp(storeId);
            if (EntryPointBase* current = EntryPointBase::Current()) {
                // Quitting is handed over as the action for the return from the store, not done at
                // once while the store is being opened.
                current->SetReturnFromStoreAction(Quit);
            }
        });
    }
    if (UIButtonSimpleBase* later = application->CreateUiButtonSimple(popUp->LaterButton.Get())) {
        // Nothing is marked here, so the same promotion can come up again.
        later->Click.Subscribe([](UIButtonSimpleBase*) { Quit(); });
    }
    if (UIButtonSimpleBase* cancel = application->CreateUiButtonSimple(popUp->CancelButton.Get())) {
        cancel->Click.Subscribe([promo](UIButtonSimpleBase*) {
            MarkShown(promo);
            Quit();
        });
    }
    return true;
}

void PromotionsHelper::Quit() {
    if (NavigationControllerBase* navigation = EntryPointBase::NavigationController()) {
        navigation->QuitApplication();
    }
}

}  // namespace framework
