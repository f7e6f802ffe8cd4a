/*
 * Runs the whole game inside a TestEngine and drives it as a player would. Construction loads the
 * application scene, the waiting methods run frames until a page is ready, and taps and the back
 * key are queued as input and then carried through by running frames. Wait for a page before
 * sending input.
 */
#include "testkit/GameSession.h"

#include "engine/platform/Input.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "engine/scene/GameObject.h"
#include "game/application/GameScenes.h"
#include "game/scripting/ScriptedSession.h"

namespace testkit {

GameSession::GameSession() : GameSession(Options{}) {}

namespace {
// Lets the two-argument constructor delegate to the Options one while the other fields keep their
// defaults.
GameSession::Options DeviceOptions(const std::string& systemLanguage, const std::filesystem::path& dataDir) {
    GameSession::Options options;
    options.systemLanguage = systemLanguage;
    options.dataDir = dataDir;
    return options;
}
}  // namespace

GameSession::GameSession(const std::string& systemLanguage, const std::filesystem::path& dataDir)
    : GameSession(DeviceOptions(systemLanguage, dataDir)) {}

// Empty paths are passed on as they are; TestEngine replaces them with its temporary folder and
// the game's assets.
GameSession::GameSession(const Options& options) {
    engine::EngineConfig config;
    config.systemLanguage = options.systemLanguage;
    config.dataDir = options.dataDir;
    config.assetsDir = options.assetsDir;
    config.width = options.width;
    config.height = options.height;
    engine_ = std::make_unique<TestEngine>(game::CreateSceneRegistry(), config);
    engine_->Get().Scenes().LoadScene(game::kApplicationSceneName);
}

// Null as long as there is no navigation controller.
framework::NavigationControl* GameSession::CurrentPage() const {
    auto* navigation = framework::EntryPointBase::NavigationController();
    return navigation ? navigation->ActivPage() : nullptr;
}

bool GameSession::WaitForPage(const std::string& sceneName, double maxSeconds) {
    return engine_->RunUntil(
        [&] {
            // The cast gives null both for no page and for a page that is not a PageBase, so
            // either just keeps the wait going.
            auto* page = dynamic_cast<framework::PageBase*>(CurrentPage());
            return page && page->IsActiv && page->GetLink().SceneName == sceneName;
        },
        maxSeconds);
}

bool GameSession::WaitForMenu() {
    // The splash is looked for only once the menu is active, and has 5 seconds of its own, so the
    // whole wait can take up to 20 seconds of game time.
    return WaitForPage("MainMenu") &&
           engine_->RunUntil([] { return !engine::GameObject::Find("Splash Page"); }, 5.0);
}

void GameSession::PressBack() {
    // Press and release get a frame each, so that the key is down for one whole frame.
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    engine_->Frames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    engine_->Frames(1);
}

}  // namespace testkit

namespace testkit {

bool GameSession::Tap(const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    glm::vec4 rect;
    if (!object || !game::ScriptedSession::ScreenRect(object, rect)) return false;
    // The rectangle holds a corner in x and y and the size in z and w: x 100 and width 50 give a
    // centre of 125.
    glm::vec2 centre{rect.x + rect.z / 2, rect.y + rect.w / 2};
    // Both phases use pointer 0 and the same point, so the touch does not move between them.
    engine::Input::QueuePointer({0, engine::PointerEvent::Phase::Began, centre});
    engine_->Frames(1);
    engine::Input::QueuePointer({0, engine::PointerEvent::Phase::Ended, centre});
    engine_->Frames(1);
    return true;
}

}  // namespace testkit
