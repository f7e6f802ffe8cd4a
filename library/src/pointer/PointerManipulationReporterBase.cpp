/*
 * Turns each frame's pointer input into a list of pointers inside an area and raises it to
 * listeners. Update first advances the tracker and then builds the list, from touches if one is
 * inside and otherwise from the mouse. The area itself is decided by IsPointInner. Mouse presses
 * are followed across frames by _wasLMBDown and _lastMousePosition, which only MouseList changes
 * here.
 */
#include "library/pointer/PointerManipulationReporterBase.h"

#include "engine/platform/Input.h"

namespace library {
namespace {

PointerActionEnum ActionFor(PointerTracker::Phase phase) {
    switch (phase) {
        case PointerTracker::Phase::Began: return PointerActionEnum::Down;
        case PointerTracker::Phase::Ended:
        case PointerTracker::Phase::Canceled: return PointerActionEnum::Up;
        case PointerTracker::Phase::Moved:
        case PointerTracker::Phase::Stationary: break;
    }
    // A resting finger also counts as Move, so it stays in the list for as long as it is down.
    return PointerActionEnum::Move;
}

}  // namespace

void PointerManipulationReporterBase::OnManipulated(const std::vector<Pointer>& args) {
    if (!Manipulated.Empty()) Manipulated.Raise(this, args);
}

void PointerManipulationReporterBase::OnEnable() {
    _pointsCountEqualZero = true;
    // Pointer changes that happened while disabled were not seen.
    tracker_.Forget();
}

void PointerManipulationReporterBase::Update() {
    tracker_.Advance(engine::Input::PointerEvents());
    RaiseEvent();
}

void PointerManipulationReporterBase::RaiseEvent() {
    std::vector<Pointer> pointers = TouchList();
    if (pointers.empty()) pointers = MouseList();
    if (!pointers.empty()) {
        _pointsCountEqualZero = false;
        OnManipulated(pointers);
    } else if (!_pointsCountEqualZero) {
        // One empty list tells listeners that the last pointer is gone, then silence follows.
        // Frames with 1, 0 and 0 pointers raise two events.
        OnManipulated(pointers);
        _pointsCountEqualZero = true;
    }
}

std::vector<Pointer> PointerManipulationReporterBase::TouchList() const {
    std::vector<Pointer> pointers;
    for (const PointerTracker::Touch& touch : tracker_.Touches()) {
        if (!IsPointInner(touch.position)) continue;
        pointers.emplace_back(ActionFor(touch.phase), touch.fingerId,
                              glm::vec3(touch.position, 0.0f), touch.delta);
    }
    return pointers;
}

// Reports at most one pointer per call. _wasLMBDown means that a Down was sent and its Up is still
// owed, so a press that begins outside stays silent until it enters the area.
std::vector<Pointer> PointerManipulationReporterBase::MouseList() {
    std::vector<Pointer> pointers;
    bool held = tracker_.MouseHeld();
    if (!held && !_wasLMBDown) return pointers;

    glm::vec3 position(tracker_.MousePosition(), 0.0f);
    bool inside = IsPointInner(position);
    // The release is reported even when it happens outside the area, since the Down needs its Up.
    if (_wasLMBDown && !held) {
        pointers.emplace_back(PointerActionEnum::Up, Pointer::MOUSE_ID, position, glm::vec2(0.0f));
        _wasLMBDown = false;
        return pointers;
    }
    if (_wasLMBDown && !inside) {
        // The drag left the area: it ends here, and starts again if the mouse comes back.
        pointers.emplace_back(PointerActionEnum::Up, Pointer::MOUSE_ID, position, glm::vec2(0.0f));
        _wasLMBDown = false;
    }
    if (held && inside && !_wasLMBDown) {
        pointers.emplace_back(PointerActionEnum::Down, Pointer::MOUSE_ID, position,
                              glm::vec2(0.0f));
        _lastMousePosition = position;
        _wasLMBDown = true;
    } else if (held && inside) {
        // Movement since the last reported position: Down at (10, 10) and then the mouse at (13,
        // 14) gives a Move with delta (3, 4).
        glm::vec2 delta(position.x - _lastMousePosition.x, position.y - _lastMousePosition.y);
        pointers.emplace_back(PointerActionEnum::Move, Pointer::MOUSE_ID, position, delta);
        _lastMousePosition = position;
    }
    return pointers;
}

}  // namespace library
