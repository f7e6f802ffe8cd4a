#pragma once

#include <deque>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace game {

// One finger on the screen, as a child's: it presses, moves and releases through the
// engine's input queue, one step a frame. Gestures queue up; Step() is called once at the
// start of every frame while the finger is Busy(). A gesture is over two frames after its
// release, so that whatever the release did has happened. The scripted sessions and the
// test kit drive the game with it.
class Finger {
public:
    static constexpr double DragSeconds = 0.5;

    // The centre of the first active object of that name on screen; empty when there is none.
    static std::optional<glm::vec2> CentreOf(const std::string& objectName);

    void Tap(const glm::vec2& at);
    void Hold(const glm::vec2& at, double seconds);
    void Drag(const glm::vec2& from, const glm::vec2& to, double seconds = DragSeconds);
    // The pieces of a gesture, for a finger that stays down between them.
    void Press(const glm::vec2& at);
    void MoveTo(const glm::vec2& to, double seconds = DragSeconds);
    void Release();

    bool Busy() const { return !steps_.empty(); }
    bool IsDown() const { return down_; }
    const glm::vec2& Position() const { return position_; }
    void Step();

private:
    struct Action {
        enum class Kind { Press, Move, Stay, Release, Settle };
        Kind kind;
        glm::vec2 to{0.0f};
        double seconds = 0.0;  // Move, Stay
        int frames = 0;        // Settle
        bool started = false;
        double startTime = 0.0;
        glm::vec2 from{0.0f};
    };
    // Runs the front action; true when it used this frame's input.
    bool Run(Action& action);

    std::deque<Action> steps_;
    glm::vec2 position_{0.0f};
    bool down_ = false;
};

}  // namespace game
