/*
 * Opens the widget gallery once, on top of the main menu. BeginFrame keeps checking until the main
 * menu is the active page and reports itself active, then adds a gallery copy and enters it among
 * the page's pop-ups.
 */
#include "game/gallery/GalleryLauncher.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "game/application/ApplicationRoot.h"
#include "game/gallery/WidgetGallery.h"
#include "library/scene/EngineTools.h"

namespace game {

void GalleryLauncher::BeginFrame() {
    if (done_) return;
    auto* navigation = framework::EntryPointBase::NavigationController();
    auto* page = navigation ? dynamic_cast<framework::PageBase*>(navigation->ActivPage()) : nullptr;
    if (!page || !page->IsActiv ||
        page->GetLink().SceneName != ApplicationRoot::MAIN_MENU_SCENE_NAME)
        return;
    // Set before the copy is made, so a failure is logged once instead of being tried again at
    // every later call.
    done_ = true;
    engine::GameObject* copy = library::EngineTools::AddChildToRoot(WidgetGallery::Template());
    auto* gallery = copy ? copy->GetComponent<WidgetGallery>() : nullptr;
    if (!gallery) {
        engine::Log::Error("GalleryLauncher: the widget gallery could not be made");
        return;
    }
    // As a pop-up of the page: back closes it first.
    page->PopUps.emplace_back(gallery);
    engine::Log::Info("Widget gallery opened");
}

}  // namespace game
