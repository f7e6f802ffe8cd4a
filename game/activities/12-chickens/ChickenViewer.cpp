#include "ChickenViewer.h"

#include <algorithm>
#include <utility>

#include "ChickenController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

void ChickenViewer::Awake() {
    if (!(speed > 0.0f)) {
        engine::Log::Warning("'{0}' has invalid 'speed' value", GetGameObject()->Name());
        speed = kDefaultSpeed;
    }
    chickenController = GetComponent<ChickenController>();
    if (!chickenController) {
        engine::Log::Warning("ChickenViewer: '{0}' has no chicken controller",
                             GetGameObject()->Name());
        return;
    }
    chickenController->NeedToReturn.Subscribe(this, &ChickenViewer::OnNeedToReturn);
}

void ChickenViewer::OnDestroy() {
    if (chickenController)
        chickenController->NeedToReturn.Unsubscribe(this, &ChickenViewer::OnNeedToReturn);
}

void ChickenViewer::OnDisable() {
    // The glide ends with the object (back, home, a new load): its callback still runs, so the
    // touches it switched off come back on.
    glide_ = {};
    dragging_ = false;
    Arrive();
}

void ChickenViewer::OnBeginDrag(engine::PointerEventData&) {
    // A chicken on its way home is not picked up: with two fingers, the touches one glide
    // switched off can be on again before the other glide ends.
    if (!chickenController || chickenController->IsInCage() || IsGliding()) return;
    dragging_ = true;
    // The dragged chicken passes in front of the others.
    CachedTransform()->SetAsLastSibling();
    chickenController->StartDrag();
}

void ChickenViewer::OnDrag(engine::PointerEventData& eventData) {
    if (dragging_ && chickenController) chickenController->Drag(eventData);
}

void ChickenViewer::OnEndDrag(engine::PointerEventData& eventData) {
    if (!dragging_) return;
    dragging_ = false;
    if (chickenController) chickenController->EndDrag(eventData);
}

void ChickenViewer::OnNeedToReturn(glm::vec3 position, std::function<void()> callback) {
    if (glide_) {
        StopRoutine(glide_);
        glide_ = {};
        Arrive();
    }
    glide_ = StartRoutine(MoveToPosition(position, std::move(callback)));
}

engine::Routine ChickenViewer::MoveToPosition(glm::vec3 position, std::function<void()> callback) {
    arrival_ = std::move(callback);
    const glm::vec3 start = CachedTransform()->Position();
    float t = 0.0f;
    while (t < 1.01f) {
        CachedTransform()->SetPosition(glm::mix(start, position, std::min(t, 1.0f)));
        t += engine::Time::DeltaTime() * speed;
        co_await engine::NextFrame();
    }
    // Exactly home, however the last frame fell.
    CachedTransform()->SetPosition(position);
    glide_ = {};
    Arrive();
}

void ChickenViewer::Arrive() {
    std::function<void()> arrived = std::exchange(arrival_, nullptr);
    if (arrived) arrived();
}

}  // namespace game
