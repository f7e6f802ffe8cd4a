/*
 * Plays scripted one-finger gestures as queued pointer events. Tap, Hold and Drag are broken into
 * small steps appended to steps_, and nothing is sent until Step works through them from the
 * front. position_ carries the finger's place from one step to the next, so moves can be chained
 * between a Press and a Release.
 */
#include "game/scripting/Finger.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "game/scripting/ScriptedSession.h"

namespace game {
namespace {
constexpr int kFingerId = 0;
// Frames after a release before the gesture counts as over.
constexpr int kSettleFrames = 2;

void Queue(engine::PointerEvent::Phase phase, const glm::vec2& position) {
    engine::Input::QueuePointer({kFingerId, phase, position});
}
}  // namespace

std::optional<glm::vec2> Finger::CentreOf(const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    glm::vec4 rect;
    if (!object || !ScriptedSession::ScreenRect(object, rect)) return std::nullopt;
    // The rectangle holds origin and size: x 100 with width 40 gives a centre of 120.
    return glm::vec2{rect.x + rect.z / 2, rect.y + rect.w / 2};
}

void Finger::Tap(const glm::vec2& at) {
    Press(at);
    Release();
}

void Finger::Hold(const glm::vec2& at, double seconds) {
    Press(at);
    steps_.push_back({Action::Kind::Stay, at, seconds});
    Release();
}

void Finger::Drag(const glm::vec2& from, const glm::vec2& to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Finger::Press(const glm::vec2& at) { steps_.push_back({Action::Kind::Press, at}); }

void Finger::MoveTo(const glm::vec2& to, double seconds) {
    steps_.push_back({Action::Kind::Move, to, seconds});
}

void Finger::Release() {
    steps_.push_back({Action::Kind::Release});
    // Queued with each release, so a following gesture cannot begin until the settling frames have
    // been used up.
    steps_.push_back({Action::Kind::Settle, {}, 0.0, kSettleFrames});
}

void Finger::Step() {
    while (!steps_.empty()) {
        Action& action = steps_.front();
        if (!action.started) {
            action.started = true;
            action.startTime = engine::Time::TimeSinceStart();
            // Taken when the step starts, not when it is queued, because earlier steps may still
            // move the finger.
            action.from = position_;
        }
        if (Run(action)) return;
    }
}

// Returns true when the step uses up this call of Step, false when the next may start at once.
// Popping destroys the action, so it must not be read afterwards.
bool Finger::Run(Action& action) {
    using Phase = engine::PointerEvent::Phase;
    switch (action.kind) {
        case Action::Kind::Press:
            position_ = action.to;
            down_ = true;
            Queue(Phase::Began, position_);
            steps_.pop_front();
            return true;
        case Action::Kind::Move: {
            double elapsed = engine::Time::TimeSinceStart() - action.startTime;
            // Half a second into a two-second move gives 0.25; a duration of zero jumps straight
            // to the end.
            float t = action.seconds > 0
                          ? static_cast<float>(std::min(1.0, elapsed / action.seconds))
                          : 1.0f;
            position_ = action.from + (action.to - action.from) * t;
            Queue(Phase::Moved, position_);
            if (t >= 1.0f) steps_.pop_front();
            return true;
        }
        case Action::Kind::Stay:
            if (engine::Time::TimeSinceStart() - action.startTime < action.seconds) return true;
            steps_.pop_front();
            // An expired wait sends no event, so the following step runs in the same call.
            return false;
        case Action::Kind::Release:
            down_ = false;
            Queue(Phase::Ended, position_);
            steps_.pop_front();
            return true;
        case Action::Kind::Settle:
            if (--action.frames <= 0) steps_.pop_front();
            return true;
    }
    return true;
}

}  // namespace game
