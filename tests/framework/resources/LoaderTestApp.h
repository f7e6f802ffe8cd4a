#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/application/ApplicationBase.h"
#include "framework/navigation/LoadingRules.h"
#include "testkit/TestEngine.h"

namespace loadertest {

// The loaders' fixture folder: Resources/ (built-in store) and StreamingAssets/ (bundles).
std::filesystem::path DataDir();
engine::EngineConfig ConfigWithAssets(const std::filesystem::path& assetsDir = DataDir());

// A bare application over the framework: the page scenes "Menu" (the start page) and
// "Activity", each a PageBase on its root object.
class TestApplication : public framework::ApplicationBase {
protected:
    void Awake() override {
        if (BecomeCurrent()) framework::ApplicationBase::Awake();
    }
};

struct AppSetup {
    framework::ResourcesLoadType loadType = framework::ResourcesLoadType::Default;
    // With rules, the application scene carries a StreamingAssetsHelper with them.
    std::vector<framework::LoadingRules> rules;
    // Adds to a page's object while its scene is built (before any creation handler runs).
    std::function<void(engine::GameObject* page)> buildMenu;
    std::filesystem::path assetsDir = DataDir();
};

AppSetup WithLoadType(framework::ResourcesLoadType loadType);
framework::PageBaseLink LinkOf(const std::string& sceneName);

// The application started headless, as the game starts: the application scene first.
class LoaderApp {
public:
    explicit LoaderApp(AppSetup setup = {});
    testkit::TestEngine& Engine() { return *engine_; }
    testkit::LogCapture& Logs() { return engine_->Logs(); }
    // Runs until the page of that scene is active; false after 15 s.
    bool WaitForPage(const std::string& sceneName);
    // Framework navigation to the page of that scene.
    void GoTo(const std::string& sceneName);

private:
    std::unique_ptr<testkit::TestEngine> engine_;
};

}  // namespace loadertest
