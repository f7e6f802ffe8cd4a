/*
 * Lets the player swap the car's old wheels for new ones and drives the car away at the win.
 * wheelControllers holds the wheels still to be replaced: OnStartGame fills it from the
 * interactables, and each accepted drop takes out the nearest one and calls its OnClicked. Drops
 * at or below the border, or with no old wheel left, go back to the inventory. The finish
 * animation moves the car first and hands over to the base class once the drive has ended.
 */
#include "BolidInteractableController.h"

#include <algorithm>
#include <limits>

#include "WheelController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "game/inventory/IItem.h"
#include "library/scene/BehaviourExtensions.h"
#include "library/views/Displayer.h"

namespace game {
namespace {
// The drive ends once t, growing from 0, is no longer below this.
constexpr float kDriveEnd = 1.01f;
// Where the drive ends, in screen widths from the left edge: half a screen beyond it.
constexpr float kDriveEndX = -0.5f;
}  // namespace

void BolidInteractableController::Awake() {
    RaycastInteractableController::Awake();
    library::BehaviourExtensions::Check(this, "bolid", static_cast<bool>(bolid),
                                        engine::LogLevel::Error);
}

void BolidInteractableController::OnStartGame() {
    // When inputEvents is set, input stays off during set-up and comes back at the end of
    // OnBolidArrived.
    if (inputEvents) engine::EventSystem::SetEnabled(false);
    library::Displayer::Instance().DisplayViewerWithTarget(inventory.get());
    inventory->Init();
    wheelControllers.clear();
    for (IInteractable* interactable : interactables) {
        if (auto* wheel = dynamic_cast<WheelController*>(interactable))
            wheelControllers.emplace_back(wheel);
    }
    OnBolidArrived();
    // The inventory's events are subscribed once and stay so until StopListening clears the flag.
    if (listening_) return;
    inventory->ItemCompleted().Subscribe(this,
                                         &BolidInteractableController::OnInventoryItemCompleted);
    inventory->ItemSelected().Subscribe(this, &BolidInteractableController::OnItemSelected);
    listening_ = true;
}

void BolidInteractableController::OnBolidArrived() {
    for (const auto& wheel : wheelControllers) {
        // Unsubscribing first leaves one subscription per wheel when the game starts again; a
        // second one would run the handler twice.
        wheel->NewWheelSetted.Unsubscribe(this,
                                          &BolidInteractableController::OnNeedGetItemFromInventory);
        wheel->NewWheelSetted.Subscribe(this,
                                        &BolidInteractableController::OnNeedGetItemFromInventory);
    }
    if (inputEvents) engine::EventSystem::SetEnabled(true);
}

void BolidInteractableController::StopListening() {
    inventory->ItemCompleted().Unsubscribe(this,
                                           &BolidInteractableController::OnInventoryItemCompleted);
    inventory->ItemSelected().Unsubscribe(this, &BolidInteractableController::OnItemSelected);
    listening_ = false;
}

void BolidInteractableController::OnDisable() { StopListening(); }

void BolidInteractableController::OnDestroy() {
    StopListening();
    inventory->Reset();
}

WheelController* BolidInteractableController::NearestOldWheel(const glm::vec3& position) const {
    WheelController* nearest = nullptr;
    // Starting from the largest float lets the first live wheel become the nearest so far.
    float best = std::numeric_limits<float>::max();
    for (const auto& wheel : wheelControllers) {
        if (!wheel) continue;
        const float distance = glm::distance(wheel->GetTransform()->Position(), position);
        if (distance < best) {
            best = distance;
            nearest = wheel.Get();
        }
    }
    return nearest;
}

void BolidInteractableController::OnInventoryItemCompleted(IItem* item, glm::vec3 position) {
    // The edge itself counts as the strip: with the border at height 100, a drop at 100 goes back
    // and one at 101 goes onto the car. Without a border, height is not checked.
    if (TopInventoryBorder && position.y <= TopInventoryBorder->Position().y) {
        inventory->ReturnItem(item);
        return;
    }
    // The wheel is looked for before the new one leaves the strip, so that a new wheel with
    // nowhere to go is not lost.
    WheelController* wheel = NearestOldWheel(position);
    if (!wheel) {
        engine::Log::Warning("BolidInteractableController: no old wheel left for wheel {0}",
                             item->BaseId());
        inventory->ReturnItem(item);
        return;
    }
    inventory->RemoveItem(item);
    if (grabItem) grabItem->Play();
    // The wheel came from this list, so the search finds it. Taking it out keeps the next drop
    // from choosing a wheel that is already new.
    wheelControllers.erase(std::find_if(wheelControllers.begin(), wheelControllers.end(),
                                        [wheel](const auto& ref) { return ref.Get() == wheel; }));
    wheel->OnClicked();
}

void BolidInteractableController::OnNeedGetItemFromInventory(int) {
    if (grabItem) grabItem->Play();
}

void BolidInteractableController::OnPlayFinishAnimation() {
    if (carLeave) carLeave->Play();
    if (!bolid) {
        RaycastInteractableController::OnPlayFinishAnimation();
        return;
    }
    // On a screen 1920 wide, x is -0.5 * 1920 = -960; the height stays the car's own.
    const glm::vec3 target{kDriveEndX * static_cast<float>(engine::Screen::Width()),
                           bolid->Position().y, 0.0f};
    StartRoutine(MoveBolid(target, [this] {
        OnBolidAway();
        RaycastInteractableController::OnPlayFinishAnimation();
    }));
}

engine::Routine BolidInteractableController::MoveBolid(glm::vec3 targetPosition,
                                                       std::function<void()> onFinished) {
    co_await engine::Seconds(PRELUNCH_DELAY);
    float t = 0.0f;
    const glm::vec3 start = bolid->Position();
    // The lower limit avoids a division by zero when the car already stands at the target.
    const float distance = std::max(glm::distance(start, targetPosition), 1e-3f);
    // If the car is destroyed on the way, the loop ends and onFinished still runs.
    while (t < kDriveEnd && bolid) {
        bolid->SetPosition(start + (targetPosition - start) * std::clamp(t, 0.0f, 1.0f));
        // t is the share of the way covered, so dividing by the distance gives a steady speed: at
        // 1400 units a second over 2800 units, a frame of 0.02 seconds adds 0.01.
        t += engine::Time::DeltaTime() * speed / distance;
        co_await engine::NextFrame();
    }
    if (carAppear) carAppear->Stop();
    if (carLeave) carLeave->Stop();
    if (onFinished) onFinished();
}

void BolidInteractableController::OnBolidAway() {
    StopAllRoutines();
    for (const auto& wheel : wheelControllers) {
        if (wheel)
            wheel->NewWheelSetted.Unsubscribe(
                this, &BolidInteractableController::OnNeedGetItemFromInventory);
    }
}

}  // namespace game
