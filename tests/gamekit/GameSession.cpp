/*
 * Starts the whole game in a test engine and offers tests calls that return only when a page has
 * come, a gesture has ended or time has run out. Gestures given by object name look up the centre,
 * and all of them run through one loop that pairs each finger step with a frame. The finger
 * belongs to the session, so Press, MoveTo and Release continue one another.
 */
#include "gamekit/GameSession.h"

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/GameScenes.h"

namespace testkit {

GameSession::GameSession() : GameSession(Options{}) {}

namespace {
// Builds the options in one expression, as a delegating constructor needs; the fields not set here
// keep their defaults.
GameSession::Options DeviceOptions(const std::string& systemLanguage,
                                   const std::filesystem::path& dataDir) {
    GameSession::Options options;
    options.systemLanguage = systemLanguage;
    options.dataDir = dataDir;
    return options;
}
}  // namespace

GameSession::GameSession(const std::string& systemLanguage, const std::filesystem::path& dataDir)
    : GameSession(DeviceOptions(systemLanguage, dataDir)) {}

GameSession::GameSession(const Options& options) {
    engine::EngineConfig config;
    config.systemLanguage = options.systemLanguage;
    config.dataDir = options.dataDir;
    config.assetsDir = options.assetsDir;
    config.width = options.width;
    config.height = options.height;
    engine_ = std::make_unique<TestEngine>(game::CreateSceneRegistry(options.activities), config);
    engine_->Get().Scenes().LoadScene(game::kApplicationSceneName);
}

framework::NavigationControl* GameSession::CurrentPage() const {
    auto* navigation = framework::EntryPointBase::NavigationController();
    return navigation ? navigation->ActivPage() : nullptr;
}

bool GameSession::WaitForPage(const std::string& sceneName, double maxSeconds) {
    return engine_->RunUntil(
        [&] {
            // The cast also turns a missing page into null. The name alone is not enough, since a
            // page is current before it becomes active.
            auto* page = dynamic_cast<framework::PageBase*>(CurrentPage());
            return page && page->IsActiv && page->GetLink().SceneName == sceneName;
        },
        maxSeconds);
}

bool GameSession::WaitForMenu() {
    // The menu can be active while the splash page still exists, so both have to be waited for, in
    // this order.
    return WaitForPage("MainMenu") &&
           engine_->RunUntil([] { return !engine::GameObject::Find("Splash Page"); }, 5.0);
}

void GameSession::PressBack() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    // Key down and key up each get a frame of their own, so the game can see them as two separate
    // changes.
    engine_->Frames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    engine_->Frames(1);
}

}  // namespace testkit

namespace testkit {

bool GameSession::OpenActivity(int number) {
    // Also ensures that the navigation controller used below exists.
    if (!engine_->RunUntil([this] { return CurrentPage() != nullptr; })) return false;
    const auto* link = game::CustomNavigationController::GetPageByName(std::to_string(number));
    if (!link) return false;
    framework::EntryPointBase::NavigationController()->NavitageTo(*link, number);
    return WaitForPage(std::to_string(number));
}

void GameSession::RunFinger() {
    while (finger_.Busy()) {
        finger_.Step();
        // The frame follows the step so that the game handles each finger change before the next
        // one is made.
        engine_->Frames(1);
    }
}

bool GameSession::Tap(const std::string& objectName) {
    auto centre = game::Finger::CentreOf(objectName);
    // False means that no finger input was made and no frame was run.
    if (!centre) return false;
    TapAt(*centre);
    return true;
}

void GameSession::TapAt(const glm::vec2& point) {
    finger_.Tap(point);
    RunFinger();
}

bool GameSession::Hold(const std::string& objectName, double seconds) {
    auto centre = game::Finger::CentreOf(objectName);
    if (!centre) return false;
    finger_.Hold(*centre, seconds);
    RunFinger();
    return true;
}

bool GameSession::Drag(const std::string& fromName, const std::string& toName) {
    // Both centres are taken before the finger goes down, so the drag keeps its end point even if
    // picking up the item moves the target.
    auto from = game::Finger::CentreOf(fromName);
    auto to = game::Finger::CentreOf(toName);
    if (!from || !to) return false;
    DragAt(*from, *to);
    return true;
}

void GameSession::DragAt(const glm::vec2& from, const glm::vec2& to) {
    finger_.Drag(from, to);
    RunFinger();
}

bool GameSession::Press(const std::string& objectName) {
    auto centre = game::Finger::CentreOf(objectName);
    if (!centre) return false;
    // Returns with the finger still down, so the caller can look at the game in that state and has
    // to call Release later.
    finger_.Press(*centre);
    RunFinger();
    return true;
}

bool GameSession::MoveTo(const std::string& objectName) {
    auto centre = game::Finger::CentreOf(objectName);
    if (!centre) return false;
    MoveToPoint(*centre);
    return true;
}

void GameSession::MoveToPoint(const glm::vec2& point) {
    finger_.MoveTo(point);
    RunFinger();
}

void GameSession::Release() {
    finger_.Release();
    RunFinger();
}

}  // namespace testkit
