#include "library/pointer/PointerTracker.h"

#include <algorithm>

#include "library/pointer/Pointer.h"

namespace library {
namespace {

bool HasLifted(PointerTracker::Phase phase) {
    return phase == PointerTracker::Phase::Ended || phase == PointerTracker::Phase::Canceled;
}

}  // namespace

void PointerTracker::Advance(const std::vector<engine::PointerEvent>& events) {
    std::erase_if(touches_, [](const Touch& touch) { return HasLifted(touch.phase); });
    // Where each finger was at the end of the previous frame, parallel to touches_.
    std::vector<glm::vec2> startPositions;
    for (Touch& touch : touches_) {
        touch.phase = Phase::Stationary;
        startPositions.push_back(touch.position);
    }
    for (const engine::PointerEvent& event : events) {
        if (event.pointerId == Pointer::MOUSE_ID) ApplyMouse(event);
        else ApplyFinger(event, startPositions);
    }
    for (size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].delta = touches_[i].position - startPositions[i];
    }
}

void PointerTracker::Forget() {
    touches_.clear();
    mouseHeld_ = false;
}

void PointerTracker::ApplyMouse(const engine::PointerEvent& event) {
    using engine::PointerEvent;
    mousePosition_ = event.position;
    // The engine reports mouse moves only while the left button is held.
    mouseHeld_ =
        event.phase == PointerEvent::Phase::Began || event.phase == PointerEvent::Phase::Moved;
}

void PointerTracker::ApplyFinger(const engine::PointerEvent& event,
                                 std::vector<glm::vec2>& startPositions) {
    using engine::PointerEvent;
    auto found = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& touch) {
        return touch.fingerId == event.pointerId;
    });
    Touch* touch = nullptr;
    if (found == touches_.end()) {
        // A finger first seen mid-gesture (its touch-down was missed) starts without movement.
        touches_.push_back(Touch{event.pointerId, Phase::Moved, event.position, {}});
        startPositions.push_back(event.position);
        touch = &touches_.back();
    } else {
        touch = &*found;
    }
    size_t index = static_cast<size_t>(touch - touches_.data());
    touch->position = event.position;
    switch (event.phase) {
        case PointerEvent::Phase::Began:
            touch->phase = Phase::Began;
            startPositions[index] = event.position;
            break;
        case PointerEvent::Phase::Moved:
            // A finger that came down this frame stays a touch-down however far it moved.
            if (touch->phase != Phase::Began) touch->phase = Phase::Moved;
            break;
        case PointerEvent::Phase::Ended: touch->phase = Phase::Ended; break;
        case PointerEvent::Phase::Canceled: touch->phase = Phase::Canceled; break;
    }
}

}  // namespace library
