/*
 * Builds a small application for the loader tests and moves it from page to page. The constructor
 * registers three scene builders, hands them to a test engine and loads "App", whose application
 * object names "Menu" as its start page. A page becomes active only as the engine runs, so a test
 * calls WaitForPage before it touches one. The page objects and the application's link list both
 * use LinkOf, so a page and the link to it carry the same names and guid.
 */
#include "framework/resources/LoaderTestApp.h"

#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "framework/resources/StreamingAssetsHelper.h"

namespace loadertest {

std::filesystem::path DataDir() {
    return std::filesystem::path(COUNT_ALONG_TEST_DATA_DIR) / "loaders";
}

engine::EngineConfig ConfigWithAssets(const std::filesystem::path& assetsDir) {
    engine::EngineConfig config;
    config.assetsDir = assetsDir;
    return config;
}

AppSetup WithLoadType(framework::ResourcesLoadType loadType) {
    AppSetup setup;
    setup.loadType = loadType;
    return setup;
}

framework::PageBaseLink LinkOf(const std::string& sceneName) {
    return {sceneName, sceneName, "guid-" + sceneName};
}

namespace {
void BuildPage(const std::string& name, const std::function<void(engine::GameObject*)>& extra) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<framework::PageBase>()->PageBaseLink = LinkOf(name);
    if (extra) extra(object);
}
}  // namespace

LoaderApp::LoaderApp(AppSetup setup) {
    engine::SceneRegistry registry;
    // The registry keeps these builders beyond the constructor, so setup is captured by copy.
    registry.Register("App", [setup](engine::Scene&) {
        if (!setup.rules.empty()) {
            engine::GameObject::Create("Bundles")
                ->AddComponent<framework::StreamingAssetsHelper>()
                ->Rules = setup.rules;
        }
        auto* application =
            engine::GameObject::Create("Application")->AddComponent<TestApplication>();
        application->LoadType = setup.loadType;
        application->StartPage = LinkOf("Menu");
        application->PageLinkList = {LinkOf("Menu"), LinkOf("Activity")};
    });
    registry.Register("Menu", [setup](engine::Scene&) { BuildPage("Menu", setup.buildMenu); });
    registry.Register("Activity", [](engine::Scene&) { BuildPage("Activity", nullptr); });
    engine_ = std::make_unique<testkit::TestEngine>(std::move(registry),
                                                    ConfigWithAssets(setup.assetsDir));
    engine_->Get().Scenes().LoadScene("App");
}

bool LoaderApp::WaitForPage(const std::string& sceneName) {
    // No controller, no active page or a page of another type just means "not yet", so this can be
    // polled from the first frame.
    return engine_->RunUntil([&] {
        auto* navigation = framework::EntryPointBase::NavigationController();
        auto* page =
            navigation ? dynamic_cast<framework::PageBase*>(navigation->ActivPage()) : nullptr;
        return page && page->IsActiv && page->GetLink().SceneName == sceneName;
    });
}

void LoaderApp::GoTo(const std::string& sceneName) {
    // The controller is not checked for null here, so call this after WaitForPage has succeeded.
    // It does not wait for the new page.
    framework::EntryPointBase::NavigationController()->NavitageTo(LinkOf(sceneName));
}

}  // namespace loadertest
