#pragma once

#include "engine/scene/Prefab.h"

namespace game {

// The pages around loading: the splash page shown at start, the loading page of
// the framework's navigation, and the loading view that shows the number of
// the activity being loaded.
class StartupPages {
public:
    static engine::Prefab SplashPage();
    static engine::Prefab LoadingPage();
    // Builds the loading view (with its own viewers controller) in the current scene.
    static void BuildLoadingView();
};

}  // namespace game
