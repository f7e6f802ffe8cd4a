#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/application/ApplicationRoot.h"

namespace game {

// Scene set-up helper: holds the templates a scene was configured with and hands them to the
// application object.
class ApplicationSetter : public engine::MonoBehaviour {
public:
    engine::Ref<ApplicationRoot> App;
    engine::Prefab RateUsTemplate;
    engine::Prefab LoadingSplashScreenTemplate;
    engine::Prefab ChildLockTemplate;
    engine::Prefab MoreGamesTemplate;
    engine::Prefab ImagePopUpTemplate;
    engine::Prefab InputPopUpTemplate;
    engine::Prefab PopUpTemplate;
    engine::Prefab SettingsTemplate;
    engine::Prefab SplashScreenTemplate;
    engine::Prefab TapAnimationTemplate;
    engine::Prefab DragAnimationTemplate;
    engine::Prefab DragRightAnimationTemplate;
    engine::Prefab MusicTemplate;

    // Remembers the application and copies every template into its field of the same name.
    void InitApp(ApplicationRoot* application);
};

}  // namespace game
