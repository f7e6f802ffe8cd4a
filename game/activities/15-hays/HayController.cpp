#include "HayController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace game::hays {
namespace {
// The glide is over once its parameter, growing from 0, is no longer below this.
constexpr float kGlideEnd = 1.01f;

glm::vec3 PointerPosition(const engine::PointerEventData& eventData) {
    return {eventData.position.x, eventData.position.y, 0.0f};
}
}  // namespace

void HayController::Complete() {
    engine::Transform* transform = CachedTransform();
    transform->SetLocalPosition(glm::vec3(0.0f));
    transform->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform->SetLocalScale(glm::vec3(1.0f));
    completed_.Raise();
}

void HayController::OnPointerDown(engine::PointerEventData& eventData) {
    if (_selected) return;
    _selected = true;
    OnPressDown.Raise(PointerPosition(eventData), this);
}

void HayController::OnPointerClick(engine::PointerEventData&) {
    Clicked.Raise(this);
    _selected = false;
}

bool HayController::IsThisDrag(const engine::PointerEventData& eventData) const {
    return dragPointer_ == eventData.pointerId;
}

void HayController::OnBeginDrag(engine::PointerEventData& eventData) {
    // A stack on its way back keeps the place it glides to.
    if (dragPointer_ != kNoPointer || returning_) return;
    dragPointer_ = eventData.pointerId;
    _startPosition = CachedTransform()->Position();
    DragStarted.Raise(this);
}

void HayController::OnDrag(engine::PointerEventData& eventData) {
    if (IsThisDrag(eventData)) Drag.Raise(PointerPosition(eventData), this);
}

void HayController::OnEndDrag(engine::PointerEventData& eventData) {
    if (!IsThisDrag(eventData)) return;
    dragPointer_ = kNoPointer;
    EndDrag.Raise(PointerPosition(eventData), this);
}

void HayController::Return(engine::EventSystem* eventSystem, std::function<void()> onFinished) {
    StartRoutine(Move(eventSystem, std::move(onFinished)));
}

engine::Routine HayController::Move(engine::EventSystem* eventSystem,
                                    std::function<void()> onFinished) {
    returning_ = true;
    SetInput(eventSystem, false);
    const glm::vec3 dropped = CachedTransform()->Position();
    for (float t = 0.0f; t < kGlideEnd; t += engine::Time::DeltaTime() * movingSpeed) {
        CachedTransform()->SetPosition(glm::mix(dropped, _startPosition, std::min(t, 1.0f)));
        co_await engine::NextFrame();
    }
    // The last step may stop a little short of the end: the stack lands exactly where it was.
    CachedTransform()->SetPosition(_startPosition);
    returning_ = false;
    if (onFinished) onFinished();
    SetInput(eventSystem, true);
}

void HayController::SetInput(engine::EventSystem* eventSystem, bool enabled) {
    if (!eventSystem) return;
    engine::EventSystem::SetEnabled(enabled);
    inputSwitchedOff_ = !enabled;
}

void HayController::OnDisable() {
    // Leaving the activity during a glide ends the glide's routine: the touches it switched
    // off must not stay off for the rest of the game.
    if (inputSwitchedOff_) engine::EventSystem::SetEnabled(true);
    inputSwitchedOff_ = false;
    returning_ = false;
    dragPointer_ = kNoPointer;
}

}  // namespace game::hays
