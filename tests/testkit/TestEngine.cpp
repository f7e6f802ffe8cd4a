/*
 * Starts a headless engine with test defaults, runs its frames, and fails the test if objects are
 * left after shutdown.
 */
#include "testkit/TestEngine.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace testkit {

TestEngine::TestEngine(engine::SceneRegistry registry, engine::EngineConfig config)
    : objectsBefore_(engine::Object::LiveCount()) {
    config.headless = true;
    // Only empty settings are filled in, so a caller's own folders and language are kept.
    if (config.dataDir.empty()) config.dataDir = data_.Path();
    if (config.assetsDir.empty()) config.assetsDir = COUNT_ALONG_ASSETS_DIR;
    if (config.systemLanguage.empty()) config.systemLanguage = "English";
    if (!registry.Contains("Test")) registry.Register("Test", [](engine::Scene&) {});
    engine_ = std::make_unique<engine::Engine>(std::move(config), std::move(registry));
}

TestEngine::~TestEngine() {
    // The engine has to go before the count, since its own objects would otherwise be taken for
    // leaks.
    engine_.reset();
    size_t left = engine::Object::LiveCount();
    if (left > objectsBefore_) {
        ADD_FAILURE() << left - objectsBefore_ << " objects outlived the engine that made them";
    }
}

engine::Scene* TestEngine::MakeScene(const std::string& name) {
    // Additive loading keeps scenes that are already loaded.
    engine::Scene* scene = engine_->Scenes().LoadScene(name, engine::LoadSceneMode::Additive);
    engine_->Scenes().SetActiveScene(scene);
    return scene;
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    double end = engine::Time::TimeSinceStart() + maxSeconds;
    while (!condition()) {
        // The condition is tested before the deadline, so one met by the last frame still counts.
        // A request to quit also ends the wait with false.
        if (engine_->GetState().time >= end || engine_->GetState().quitRequested) return false;
        engine_->Frame();
    }
    return true;
}

}  // namespace testkit
