#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "testkit/LogCapture.h"
#include "testkit/TempDir.h"

namespace testkit {

// A real engine, headless, on a virtual clock, with its data in a temporary
// folder and its log captured. Scenes are registered before it starts. When it goes, every
// object made while it ran must have gone with it (the test fails otherwise).
class TestEngine {
public:
    explicit TestEngine(engine::SceneRegistry registry = {}, engine::EngineConfig config = {});
    ~TestEngine();

    engine::Engine& Get() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    LogCapture& Logs() { return logs_; }
    const std::filesystem::path& DataDir() const { return data_.Path(); }

    // A scene to put test objects in, loaded and active.
    engine::Scene* MakeScene(const std::string& name = "Test");
    void Frames(int count) { engine_->RunFrames(count); }
    // Runs frames until `seconds` of game time have passed.
    void Seconds(double seconds) { engine_->Run(seconds); }
    // Runs frames until the condition holds; false when `maxSeconds` ran out first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 15.0);

private:
    LogCapture logs_;
    TempDir data_;
    std::unique_ptr<engine::Engine> engine_;
    size_t objectsBefore_ = 0;
};

}  // namespace testkit
