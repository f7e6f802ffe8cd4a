#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace framework {

// The cover the framework's navigation shows while it swaps pages.
class LoadingPageSplashScreenBase : public engine::MonoBehaviour {
public:
    // Called once, after the page is created.
    virtual void Init() = 0;
};

// Starts hidden.
class LoadingPageSplashScreen : public LoadingPageSplashScreenBase {
public:
    void Init() override { GetGameObject()->SetActive(false); }
};

}  // namespace framework
