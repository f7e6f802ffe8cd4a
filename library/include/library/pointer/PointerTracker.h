#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/platform/Input.h"

namespace library {

// Turns the engine's pointer changes into per-frame state: every finger that is down (also
// those that did not move this frame) with its phase and movement, and the left mouse button.
class PointerTracker {
public:
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    struct Touch {
        int fingerId = 0;
        Phase phase = Phase::Began;
        glm::vec2 position{0.0f};
        glm::vec2 delta{0.0f};
    };

    // Takes one frame's pointer changes; call exactly once per frame.
    void Advance(const std::vector<engine::PointerEvent>& events);
    // Forgets the pointers held: after a gap in which changes were missed, a pointer still
    // held shows up again with its next move.
    void Forget();

    // The fingers of this frame, in the order they touched down; those that lifted this
    // frame are still listed (Ended or Canceled) and leave at the next Advance.
    const std::vector<Touch>& Touches() const { return touches_; }
    bool MouseHeld() const { return mouseHeld_; }
    const glm::vec2& MousePosition() const { return mousePosition_; }

private:
    void ApplyMouse(const engine::PointerEvent& event);
    void ApplyFinger(const engine::PointerEvent& event, std::vector<glm::vec2>& startPositions);

    std::vector<Touch> touches_;
    bool mouseHeld_ = false;
    glm::vec2 mousePosition_{0.0f};
};

}  // namespace library
