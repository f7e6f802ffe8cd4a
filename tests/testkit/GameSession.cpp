#include "testkit/GameSession.h"

#include "engine/Input.h"
#include "framework/EntryPointBase.h"
#include "framework/NavigationControl.h"
#include "framework/NavigationControllerBase.h"
#include "framework/PageBase.h"
#include "game/GameScenes.h"

namespace testkit {

GameSession::GameSession() : GameSession(Options{}) {}

GameSession::GameSession(const Options& options) {
    engine::EngineConfig config;
    config.systemLanguage = options.systemLanguage;
    config.dataDir = options.dataDir;
    config.width = options.width;
    config.height = options.height;
    engine_ = std::make_unique<TestEngine>(game::CreateSceneRegistry(), config);
    engine_->Get().Scenes().LoadScene(game::kApplicationSceneName);
}

framework::NavigationControl* GameSession::CurrentPage() const {
    auto* navigation = framework::EntryPointBase::NavigationController();
    return navigation ? navigation->ActivPage() : nullptr;
}

bool GameSession::WaitForPage(const std::string& sceneName, double maxSeconds) {
    return engine_->RunUntil(
        [&] {
            auto* page = dynamic_cast<framework::PageBase*>(CurrentPage());
            return page && page->IsActiv && page->GetLink().SceneName == sceneName;
        },
        maxSeconds);
}

void GameSession::PressBack() {
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    engine_->Frames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    engine_->Frames(1);
}

}  // namespace testkit
