#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class KeyCode { Escape, Return, Space, Backspace, Left, Right, Up, Down };

// One pointer change: a mouse button or a finger. Positions are screen pixels, y up.
struct PointerEvent {
    enum class Phase { Began, Moved, Ended, Canceled };
    int pointerId = 0;  // mouse: -1; fingers: 0, 1, ...
    Phase phase = Phase::Began;
    glm::vec2 position{0.0f};
};

// Keyboard and pointer state for the current frame. Events queued between frames
// (from the window or from a script) take effect at the next frame's input phase.
class Input {
public:
    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);
    // Pointer changes of this frame, in the order they happened.
    static const std::vector<PointerEvent>& PointerEvents();
    static bool AnyPointerDown();
    // Where the most recent pointer event happened (y-up screen pixels).
    static glm::vec2 LastPointerPosition();
    // The text typed this frame (UTF-8), as the keyboard or input method composed it.
    static const std::string& InputString();

    // Feeding input (the window, scripted sessions, tests).
    static void QueueKey(KeyCode key, bool down);
    static void QueuePointer(const PointerEvent& event);
    static void QueueText(const std::string& text);
};

// The per-engine state behind Input.
class InputState {
public:
    void QueueKey(KeyCode key, bool down) { queuedKeys_.push_back({key, down}); }
    void QueuePointer(const PointerEvent& event) { queuedPointers_.push_back(event); }
    void QueueText(const std::string& text) { queuedText_ += text; }
    // Moves the queued input into this frame.
    void BeginFrame();

    bool KeyDown(KeyCode key) const { return down_.count(key) > 0; }
    bool KeyHeld(KeyCode key) const { return held_.count(key) > 0; }
    bool KeyUp(KeyCode key) const { return up_.count(key) > 0; }
    const std::vector<PointerEvent>& Pointers() const { return pointers_; }
    bool AnyPointerHeld() const { return !heldPointers_.empty(); }
    glm::vec2 LastPointerPosition() const { return lastPointerPosition_; }
    const std::string& Text() const { return text_; }

private:
    struct KeyChange {
        KeyCode key;
        bool down;
    };
    std::vector<KeyChange> queuedKeys_;
    std::vector<PointerEvent> queuedPointers_;
    std::string queuedText_;
    std::string text_;
    std::set<KeyCode> down_, held_, up_;
    std::set<int> heldPointers_;
    std::vector<PointerEvent> pointers_;
    glm::vec2 lastPointerPosition_{0.0f};
};

}  // namespace engine
