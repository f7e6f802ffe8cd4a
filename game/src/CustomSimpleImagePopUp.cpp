/*
 * Fades the pop-up's container by feeding the open/close animation's value into its alpha, while
 * the picture widget is the object that animation moves. When CloseAll is set, disabling the
 * pop-up also navigates back.
 */
#include "game/CustomSimpleImagePopUp.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "framework/EntryPointBase.h"
#include "framework/NavigationControllerBase.h"
#include "game/ApplicationRoot.h"

namespace game {

void CustomSimpleImagePopUp::Awake() {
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
    // Looked up after the first GoBack: a second step follows only if a scene is found and it is
    // not the main menu.
    engine::Scene* last = engine::Engine::Current()->Scenes().LastLoadedScene();
    if (last && last->Name() != ApplicationRoot::MAIN_MENU_SCENE_NAME) navigation->GoBack();
}

}  // namespace game
