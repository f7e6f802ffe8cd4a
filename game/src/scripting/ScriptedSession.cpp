/*
 * Plays a parsed script against the running game, acting through a finger, keys and text, and
 * checking logs, sounds and objects. BeginFrame runs Step on the current command until it reports
 * done; next_ is the index of that command, step_ counts the frames it has already used and
 * startTime_ is when it began. A failure goes through Fail to Finish, which ends the session and
 * asks the application to quit, so callers look at finished_ after a Step. If the game quits by
 * itself first, AfterQuit tries the remaining lines without further frames.
 */
#include "game/scripting/ScriptedSession.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "library/utility/TypeName.h"

namespace game {
namespace {
// In seconds. The timeout message in Step spells out the same number and has to change with it.
constexpr double kSceneTimeout = 15.0;

engine::GameObject* FindActive(const std::string& name) { return engine::GameObject::Find(name); }
}  // namespace

// The sink keeps this object's address, so the session must stay where it was built while the sink
// can be called. Collected lines are kept, which lets expect-log find a line written long before
// the command runs.
ScriptedSession::ScriptedSession(engine::Engine& engine, PlayScript script, std::string fileName)
    : engine_(engine),
      script_(std::move(script)),
      fileName_(std::move(fileName)),
      sink_([this](engine::LogLevel, const std::string& line) { logLines_.push_back(line); }) {}

std::string ScriptedSession::Where(const PlayCommand& command) const {
    return "play " + fileName_ + ":" + std::to_string(command.line) + ": ";
}

void ScriptedSession::Finish(bool failed) {
    finished_ = true;
    failed_ = failed;
    if (!failed) engine::Log::Info("play {0}: every line passed", fileName_);
    engine::Application::Quit();
}

// Gives the remaining lines one call of Step apiece. Checks and expect-quit can pass that way; a
// command that needs a later frame, such as back, fails. If a back at index 4 quits the game with
// step_ at 1, next_ moves to 5 and an expect-quit there passes through quit_.
void ScriptedSession::AfterQuit() {
    if (finished_) return;
    quit_ = true;
    // A line that was under way when the game quit (the back that quit it) has done its part.
    if (step_ > 0 && next_ < script_.commands.size()) ++next_;
    while (next_ < script_.commands.size()) {
        const PlayCommand& command = script_.commands[next_];
        step_ = 0;
        if (!Step(command)) {
            // Step may have failed with its own message; a second Fail would report the same line
            // twice.
            if (!finished_) Fail("the game quit before this line");
            return;
        }
        ++next_;
    }
    Finish(false);
}

// Reads the command at next_, so it may be called only while next_ is in range. The result is
// always false, so a caller can return it straight away or put it after an ||.
bool ScriptedSession::Fail(const std::string& message) {
    engine::Log::Error("{0}{1}", Where(script_.commands[next_]), message);
    Finish(true);
    return false;
}

void ScriptedSession::BeginFrame() {
    if (finished_) return;
    // Several commands may finish in one frame; each pointer or key step takes its own frame.
    while (next_ < script_.commands.size()) {
        const PlayCommand& command = script_.commands[next_];
        if (step_ == 0) startTime_ = engine::Time::TimeSinceStart();
        bool done = Step(command);
        // Step returns false both for a command that needs more frames and for one that failed;
        // finished_ tells them apart.
        if (finished_) return;
        if (!done) {
            ++step_;
            return;
        }
        ++next_;
        step_ = 0;
    }
    Finish(false);
}

bool ScriptedSession::StepFinger() {
    finger_.Step();
    return !finger_.Busy();
}

bool ScriptedSession::PointAt(const std::string& name, glm::vec2& point) {
    if (!FindActive(name)) return Fail("no active object '" + name + "'");
    std::optional<glm::vec2> centre = Finger::CentreOf(name);
    if (!centre) return Fail("'" + name + "' is not on screen");
    point = *centre;
    return true;
}

// Presses on the first object, then slides sideways until the time is up to stay under the lowest
// object whose name starts with the second argument, keeping the finger's height. With no such
// object above it, the finger gets no new goal. The seconds count from the frame of the press.
bool ScriptedSession::StepFollow(const PlayCommand& command, double elapsed) {
    if (step_ == 0) {
        glm::vec2 at;
        if (!PointAt(command.text, at)) return false;
        finger_.Press(at);
        StepFinger();
        return false;
    }
    if (elapsed < command.numbers[0]) {
        const glm::vec2 finger = finger_.Position();
        if (auto target = LowestCentreAbove(command.second, finger.y)) {
            finger_.MoveTo({target->x, finger.y}, 0.0);
        }
        StepFinger();
        return false;
    }
    // The release waits until the finger has no movement pending. Later calls keep stepping it
    // until it is idle, which ends the command.
    if (finger_.IsDown() && !finger_.Busy()) finger_.Release();
    return StepFinger();
}

bool ScriptedSession::Step(const PlayCommand& command) {
    using K = PlayCommand::Kind;
    double elapsed = engine::Time::TimeSinceStart() - startTime_;
    switch (command.kind) {
        case K::Wait: return elapsed >= command.numbers[0];
        case K::WaitScene: {
            auto* navigation = framework::EntryPointBase::NavigationController();
            auto* page =
                navigation ? dynamic_cast<framework::PageBase*>(navigation->ActivPage()) : nullptr;
            if (page && page->IsActiv && page->GetLink().SceneName == command.text) return true;
            if (elapsed > kSceneTimeout)
                return Fail("page '" + command.text + "' not entered in 15 s");
            return false;
        }
        case K::Hold: {
            // The gesture is set up on the first call and later calls only move it along, so the
            // point is not looked up again if the object moves.
            if (step_ == 0) {
                glm::vec2 at;
                if (!PointAt(command.text, at)) return false;
                finger_.Hold(at, command.numbers[0]);
            }
            return StepFinger();
        }
        case K::Tap:
        case K::Drag: {
            if (step_ == 0) {
                glm::vec2 from, to;
                if (!PointAt(command.text, from)) return false;
                if (command.kind == K::Tap) {
                    finger_.Tap(from);
                } else {
                    if (!PointAt(command.second, to)) return false;
                    finger_.Drag(from, to);
                }
            }
            return StepFinger();
        }
        case K::TapAt:
        case K::DragAt: {
            if (step_ == 0) {
                glm::vec2 from{command.numbers[0], command.numbers[1]};
                if (command.kind == K::TapAt) {
                    finger_.Tap(from);
                } else {
                    finger_.Drag(from, {command.numbers[2], command.numbers[3]});
                }
            }
            return StepFinger();
        }
        case K::Follow: return StepFollow(command, elapsed);
        case K::Back:
            // Takes three frames: press on the first, release on the second, done on the third, so
            // down and up are queued in different frames.
            if (step_ == 0) {
                engine::Input::QueueKey(engine::KeyCode::Escape, true);
                return false;
            }
            if (step_ == 1) {
                engine::Input::QueueKey(engine::KeyCode::Escape, false);
                return false;
            }
            return true;
        case K::Type:
            // The text arrives at the next frame's input; the command ends a frame later, once
            // that frame's handlers have taken it.
            if (step_ == 0) engine::Input::QueueText(command.text);
            return step_ >= 2;
        case K::ExpectLog: {
            bool seen =
                std::any_of(logLines_.begin(), logLines_.end(), [&](const std::string& line) {
                    return line.find(command.text) != std::string::npos;
                });
            // This looks once and does not wait, so a log line that comes later needs a wait
            // command before the check.
            return seen || Fail("no log line contains '" + command.text + "'");
        }
        case K::ExpectNoLog: {
            bool seen =
                std::any_of(logLines_.begin(), logLines_.end(), [&](const std::string& line) {
                    return line.find(command.text) != std::string::npos;
                });
            return !seen || Fail("a log line contains '" + command.text + "'");
        }
        case K::ExpectSound: {
            auto* audio = engine::AudioSystem::Current();
            // Played at any time in the session, not only among the recent events.
            bool heard =
                audio && std::any_of(audio->PlayedClips().begin(), audio->PlayedClips().end(),
                                     [&](const std::string& clip) {
                                         return clip.find(command.text) != std::string::npos;
                                     });
            return heard || Fail("no sound played whose path contains '" + command.text + "'");
        }
        case K::ExpectActive:
            return FindActive(command.text) || Fail("no active object '" + command.text + "'");
        case K::ExpectInactive:
            return !FindActive(command.text) || Fail("'" + command.text + "' is active");
        case K::ExpectQuit:
            // Passes on a quit request as well as on a quit reported by AfterQuit, and otherwise
            // waits for up to 2 seconds.
            if (quit_ || engine::Application::IsQuitRequested()) return true;
            if (elapsed > 2.0) return Fail("the game did not quit");
            return false;
        case K::Screenshot: {
            auto* renderer = engine::Renderer::Current();
            if (!renderer) return Fail("no renderer to take a screenshot with");
            renderer->SaveScreenshotAfterFrame(command.text);
            return true;
        }
        case K::Dump: {
            std::ofstream out(command.text);
            out << Dump();
            return static_cast<bool>(out) || Fail("cannot write '" + command.text + "'");
        }
    }
    return true;
}

// Gives x, y, width and height of the upright box around the object's corners, so a tilted
// rectangle gets a box larger than itself. Corners from (10, 20) to (110, 70) give (10, 20, 100,
// 50). Without a RectTransform it returns false and leaves rect as it was.
bool ScriptedSession::ScreenRect(const engine::GameObject* object, glm::vec4& rect) {
    auto* rectTransform = dynamic_cast<engine::RectTransform*>(object->GetTransform());
    if (!rectTransform) return false;
    auto corners = rectTransform->WorldCorners();
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const auto& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    rect = {low.x, low.y, high.x - low.x, high.y - low.y};
    return true;
}

namespace {
void DumpObject(const engine::GameObject* object, int depth, std::ostringstream& out) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << object->Name()
        << (object->ActiveInHierarchy() ? " [active]" : " [inactive]");
    out << " {";
    bool first = true;
    for (const auto& component : object->Components()) {
        // typeid on a reference to a polymorphic object gives its actual class, so the dump names
        // the derived component and not the base.
        const engine::Component& named = *component;
        out << (first ? "" : ", ") << library::ShortTypeName(typeid(named));
        first = false;
    }
    out << "}";
    glm::vec4 rect;
    if (ScriptedSession::ScreenRect(object, rect)) {
        out << " rect(" << rect.x << ", " << rect.y << ", " << rect.z << ", " << rect.w << ")";
    }
    out << "\n";
    for (const auto& child : object->Children()) DumpObject(child.get(), depth + 1, out);
}
}  // namespace

namespace {
// An inactive object ends the search below it. The strict comparisons drop a centre at exactly y
// and keep the first of two equally low ones: with y at 100 and centres at 80, 300 and 450 the
// result is 300.
void FindLowestAbove(const engine::GameObject* object, const std::string& prefix, float y,
                     std::optional<glm::vec2>& lowest) {
    if (!object->ActiveInHierarchy()) return;
    glm::vec4 rect;
    if (object->Name().starts_with(prefix) && ScriptedSession::ScreenRect(object, rect)) {
        const glm::vec2 centre{rect.x + rect.z / 2, rect.y + rect.w / 2};
        if (centre.y > y && (!lowest || centre.y < lowest->y)) lowest = centre;
    }
    for (const auto& child : object->Children()) FindLowestAbove(child.get(), prefix, y, lowest);
}
}  // namespace

// The same lowest is carried through the scenes, so the result is the lowest over all of them. It
// is empty when nothing matches or there is no engine.
std::optional<glm::vec2> ScriptedSession::LowestCentreAbove(const std::string& prefix, float y) {
    std::optional<glm::vec2> lowest;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return lowest;
    for (size_t i = 0; i < engine->Scenes().SceneCount(); ++i) {
        for (engine::GameObject* root : engine->Scenes().GetSceneAt(i)->RootObjects()) {
            FindLowestAbove(root, prefix, y, lowest);
        }
    }
    return lowest;
}

std::string ScriptedSession::Dump() {
    std::ostringstream out;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return {};
    for (size_t i = 0; i < engine->Scenes().SceneCount(); ++i) {
        engine::Scene* scene = engine->Scenes().GetSceneAt(i);
        out << "scene " << scene->Name() << "\n";
        for (engine::GameObject* root : scene->RootObjects()) DumpObject(root, 1, out);
    }
    return out.str();
}

}  // namespace game
