#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "game/scripting/Finger.h"
#include "game/scripting/PlayScript.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Drives the game from a play file, one command after the other, through the
// same input path a finger uses. When the script ends the game quits; the exit
// status says whether every expectation was met.
class ScriptedSession : public engine::EngineSystem {
public:
    ScriptedSession(engine::Engine& engine, PlayScript script, std::string fileName);

    void BeginFrame() override;
    // The game quit: the rest of the script runs once more without frames; only
    // expectations (and expect-quit) can still pass.
    void AfterQuit();
    bool Finished() const { return finished_; }
    bool Failed() const { return failed_; }

    // The on-screen rectangle of an object (x, y of the bottom-left corner, width,
    // height in y-up screen pixels); false when it has none.
    static bool ScreenRect(const engine::GameObject* object, glm::vec4& rect);
    // Every loaded scene's objects: name, active, components, on-screen rectangle.
    static std::string Dump();
    // The centre of the lowest active object whose name starts with `prefix` and whose centre
    // lies above the height `y` (screen pixels, y up); empty when there is none.
    static std::optional<glm::vec2> LowestCentreAbove(const std::string& prefix, float y);

private:
    // Runs the current command for this frame; true when it is done.
    bool Step(const PlayCommand& command);
    // Moves the finger on by a frame; true when its gesture is over.
    bool StepFinger();
    // A frame of `follow`: the finger down on the handle keeps under what it follows.
    bool StepFollow(const PlayCommand& command, double elapsed);
    // The centre of a named object on screen; fails the script when there is none.
    bool PointAt(const std::string& name, glm::vec2& point);
    bool Fail(const std::string& message);
    void Finish(bool failed);
    std::string Where(const PlayCommand& command) const;

    engine::Engine& engine_;
    PlayScript script_;
    std::string fileName_;
    size_t next_ = 0;
    bool quit_ = false;
    int step_ = 0;          // frames spent on the current command
    double startTime_ = 0;  // game time when the current command began
    Finger finger_;
    bool finished_ = false;
    bool failed_ = false;
    std::vector<std::string> logLines_;
    engine::ScopedLogSink sink_;
};

}  // namespace game
