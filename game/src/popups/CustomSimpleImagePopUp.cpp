/*
 * Adapts the simple image pop-up: the animation moves the widget while each tick sets the
 * container's opacity. With CloseAll set, disabling the pop-up also navigates back.
 */
#include "game/popups/CustomSimpleImagePopUp.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/application/ApplicationRoot.h"

namespace game {

void CustomSimpleImagePopUp::Awake() {
    // Subscribed before the base Awake, so ticks raised from there on are received.
    EnableDisableAnimationTick.Subscribe(this, &CustomSimpleImagePopUp::OnTick);
    framework::SimpleImagePopUpBase::Awake();
}

engine::Transform* CustomSimpleImagePopUp::ObjectForOpenCloseAnimation() const {
    engine::Image* widget = PopUpWidget.Get();
    return widget ? widget->GetTransform() : nullptr;
}

void CustomSimpleImagePopUp::OnTick(float value) {
    if (engine::CanvasGroup* container = Container.Get()) container->alpha = value;
}

void CustomSimpleImagePopUp::OnDisable() {
    framework::SimpleImagePopUpBase::OnDisable();
    if (!CloseAll) return;
    framework::NavigationControllerBase* navigation =
        framework::EntryPointBase::NavigationController();
    if (!navigation) return;
    navigation->GoBack();
    engine::Scene* last = engine::Engine::Current()->Scenes().LastLoadedScene();
    // A second step back is taken unless the last loaded scene is the main menu; with no such
    // scene, one step is enough.
    if (last && last->Name() != ApplicationRoot::MAIN_MENU_SCENE_NAME) navigation->GoBack();
}

}  // namespace game
