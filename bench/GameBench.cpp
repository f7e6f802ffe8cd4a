// Figures for the game's speed, headless at 1920 x 1080. They are printed, not judged.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/EntryPointBase.h"
#include "framework/NavigationControllerBase.h"
#include "framework/PageBase.h"
#include "game/CustomNavigationController.h"
#include "game/GameScenes.h"
#include "library/SpriteAnimator.h"

namespace {

std::filesystem::path BenchDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "count-along-bench";
    std::filesystem::remove_all(dir);
    return dir;
}

std::unique_ptr<engine::Engine> StartGame() {
    engine::EngineConfig config;
    config.headless = true;
    config.width = 1920;
    config.height = 1080;
    config.dataDir = BenchDataDir();
    config.assetsDir = COUNT_ALONG_ASSETS_DIR;
    config.systemLanguage = "English";
    auto engine = std::make_unique<engine::Engine>(config, game::CreateSceneRegistry());
    engine->Scenes().LoadScene(game::kApplicationSceneName);
    return engine;
}

bool PageActive(const std::string& sceneName) {
    auto* navigation = framework::EntryPointBase::NavigationController();
    auto* page = navigation ? dynamic_cast<framework::PageBase*>(navigation->ActivPage()) : nullptr;
    return page && page->IsActiv && page->GetLink().SceneName == sceneName;
}

void RunUntilPage(engine::Engine& engine, const std::string& sceneName) {
    for (int frame = 0; frame < 60 * 20 && !PageActive(sceneName); ++frame) engine.Frame();
}

// Wall time from an empty process state to the main menu being active. Page entry waits are
// game time, which the headless clock skips, so this is the real work of starting.
void BM_StartToMainMenu(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        auto engine = StartGame();
        RunUntilPage(*engine, "MainMenu");
        if (!PageActive("MainMenu")) state.SkipWithError("the main menu never became active");
    }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

// One frame (update and render) of activity 1 while all its apples animate.
void BM_AppleSceneFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto engine = StartGame();
    RunUntilPage(*engine, "MainMenu");
    const auto* link = game::CustomNavigationController::GetPageByName("1");
    framework::EntryPointBase::NavigationController()->NavitageTo(*link, 1);
    RunUntilPage(*engine, "1");
    auto animators = engine::GameObject::Find("Activity 1")
                         ->GetComponentsInChildren<library::SpriteAnimator>();
    int frame = 0;
    for (auto _ : state) {
        // Restart the animations before they end, so they never stop and nothing is counted.
        if (frame++ % 30 == 0) {
            for (auto* animator : animators) animator->PlayAnimation(nullptr);
        }
        engine->Frame();
    }
    state.counters["apples"] = static_cast<double>(animators.size());
}
BENCHMARK(BM_AppleSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
