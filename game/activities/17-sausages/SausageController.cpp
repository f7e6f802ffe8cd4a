#include "SausageController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void SausageController::Complete() {
    StopAllRoutines();
    completed_.Raise();
    // Gone from this frame on; the object itself goes at the frame's end.
    GetGameObject()->SetActive(false);
    engine::GameObject::Destroy(GetGameObject());
}

void SausageController::Move(const glm::vec3& position) {
    CachedTransform()->SetPosition(position);
}

void SausageController::Return(engine::EventSystem* eventSystem, std::function<void()> onFinished) {
    StartRoutine(Move(eventSystem, std::move(onFinished)));
}

engine::Routine SausageController::Move(engine::EventSystem* eventSystem,
                                        std::function<void()> onFinished) {
    SetInput(eventSystem, false);
    const glm::vec3 dropped = CachedTransform()->Position();
    float t = 0.0f;
    while (t < 1.01f) {
        // The glide ends exactly where the drag began, not a step beyond it.
        Move(dropped + (_startPosition - dropped) * std::min(t, 1.0f));
        co_await engine::NextFrame();
        t += static_cast<float>(engine::Time::DeltaTime()) * speed;
    }
    Move(_startPosition);
    if (onFinished) onFinished();
    SetInput(eventSystem, true);
}

void SausageController::SetInput(engine::EventSystem* eventSystem, bool enabled) {
    if (!eventSystem) return;
    engine::EventSystem::SetEnabled(enabled);
    _inputSwitchedOff = !enabled;
}

void SausageController::OnDisable() {
    // Leaving the activity while the sausage glides back ends the glide with its object: the
    // next page must still take touches.
    if (_inputSwitchedOff) {
        engine::EventSystem::SetEnabled(true);
        _inputSwitchedOff = false;
    }
    _dragged = false;
}

void SausageController::OnBeginDrag(engine::PointerEventData& eventData) {
    if (_dragged) return;
    _dragged = true;
    _dragPointer = eventData.pointerId;
    _startPosition = CachedTransform()->Position();
    DragStarted.Raise(this);
}

void SausageController::OnDrag(engine::PointerEventData& eventData) {
    if (!_dragged || eventData.pointerId != _dragPointer) return;
    Dragging.Raise(this, glm::vec3(eventData.position, 0.0f));
}

void SausageController::OnEndDrag(engine::PointerEventData& eventData) {
    if (!_dragged || eventData.pointerId != _dragPointer) return;
    _dragged = false;
    DragEnded.Raise(this, glm::vec3(eventData.position, 0.0f));
}

}  // namespace game
