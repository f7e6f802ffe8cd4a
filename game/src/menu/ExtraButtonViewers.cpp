/*
 * Backs the menu's additional buttons: two of them leave their row at Start when external links
 * are off, and clicks lead on to the publisher's apps or the rating controller.
 */
#include "game/menu/ExtraButtonViewers.h"

#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/native/NativePluginFactory.h"
#include "framework/promotion/RateUsController.h"

namespace game {
namespace {
// Without external links the button leaves its row, and the row closes the gap.
void RemoveWithoutExternalLinks(engine::GameObject* object, CustomUIGrid* grid) {
    framework::EntryPointBase* application = framework::EntryPointBase::Current();
    // Without an application there is no setting to go by, and the button stays.
    if (!application || application->ShowExternalLinks) return;
    object->SetActive(false);
    // The child list is read after the button has been switched off.
    if (grid) grid->ResetPosition(grid->GetChildList());
}
}  // namespace

void MoreGamesViewer::Start() {
    RemoveWithoutExternalLinks(GetGameObject(), UIGridContainer.Get());
}

void MoreGamesViewer::OnMoreGamesClicked() {
    framework::NativePluginFactory factory;
    factory.GetNativePlugin().ShowPublisherApps();
}

void NextStepViewer::Start() { RemoveWithoutExternalLinks(GetGameObject(), UIGridContainer.Get()); }

void RateUsViewer::Show() { framework::RateUsController::Instance().Rate(); }

}  // namespace game
