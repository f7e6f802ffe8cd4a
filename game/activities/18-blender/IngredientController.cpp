/*
 * Carries an object to a world position over several frames, then reports through a callback.
 * Arrival by itself neither counts nor removes the object: Complete does both, so the callback or
 * another caller has to invoke it.
 */
#include "IngredientController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {
namespace {
// The flight ends once t is no longer below this, so the last step lands on the target.
constexpr float kFlightEnd = 1.01f;
}  // namespace

void IngredientController::Init(int id, std::shared_ptr<engine::Sprite> sprite) {
    Initialized.Raise(id, std::move(sprite));
}

void IngredientController::MoveToPosition(glm::vec3 position, std::function<void()> onFinished) {
    if (auto* image = GetComponent<engine::Image>()) image->SetNativeSize();
    StartRoutine(Move(position, std::move(onFinished)));
}

engine::Routine IngredientController::Move(glm::vec3 position, std::function<void()> onFinished) {
    const glm::vec3 start = CachedTransform()->Position();
    float t = 0.0f;
    while (t < kFlightEnd) {
        // The cap on t prevents overshooting: at t = 1.005 the object is placed at the target, not
        // past it.
        CachedTransform()->SetPosition(start + (position - start) * std::min(t, 1.0f));
        t += engine::Time::DeltaTime() * speed;
        co_await engine::NextFrame();
    }
    if (onFinished) onFinished();
}

void IngredientController::Complete() {
    StopAllRoutines();
    // Raised before Destroy, so listeners run while the object is still there.
    completed_.Raise();
    engine::GameObject::Destroy(GetGameObject());
}

}  // namespace game
