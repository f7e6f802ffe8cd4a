/*
 * Takes a fish into the hold, lets it fall and then counts it. PutFish reparents the fish,
 * MoveTheFish animates the drop with a Storyboard, and Land hides the fish and calls its Complete.
 * One storyboard serves one drop at a time, with _droppingFish naming the fish in the air.
 */
#include "Boat.h"

#include <memory>

#include <glm/glm.hpp>

#include "FishController.h"
#include "engine/scene/GameObject.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void Boat::Awake() {
    if (!library::BehaviourExtensions::Check(
            this, "fishesContainer", static_cast<bool>(fishesContainer), engine::LogLevel::Error)) {
        fishesContainer = GetTransform();
    }
}

void Boat::PutFish(FishController* fish) {
    if (!fish) return;
    engine::Transform* hold = fishesContainer ? fishesContainer.Get() : GetTransform();
    // Keeps the fish where it is on screen; MoveTheFish then reads its local position, which must
    // already be in the hold's units.
    fish->GetTransform()->SetParent(hold, true);
    MoveTheFish(fish);
}

void Boat::MoveTheFish(FishController* fish) {
    if (!fish) return;
    engine::Ref<FishController> dropping(fish);
    const glm::vec3 from = fish->GetTransform()->LocalPosition();
    auto fall = std::make_shared<framework::Vector2Animation>();
    fall->From = {from.x, from.y};
    fall->To = {from.x, FALL_TO_Y};
    fall->Duration = framework::TimeSpan(FALL_SECONDS);
    fall->Tick.Subscribe([dropping](glm::vec2 position) {
        if (dropping) dropping->GetTransform()->SetLocalPosition({position, 0.0f});
    });
    framework::Storyboard* storyboard = _fishFallStoryboard.Get();
    if (storyboard && storyboard->IsEnabled) {
        // A drop still running ends at once, so that its fish is counted all the same.
        storyboard->IsDestroyOnStop = false;
        storyboard->Stop();
        // The old handler still holds the earlier fish; left in place, it would land and count
        // that fish again when the new drop ends.
        storyboard->Completed.Clear();
        storyboard->Children.clear();
        Land(_droppingFish.Get());
    } else {
        storyboard = GetGameObject()->AddComponent<framework::Storyboard>();
        _fishFallStoryboard = storyboard;
    }
    storyboard->Children.push_back(fall);
    _droppingFish = dropping;
    storyboard->Completed.Subscribe([this, dropping](framework::Storyboard*) {
        // Cleared before Land, because Complete raises an event and a listener that drops another
        // fish would set this field anew.
        _droppingFish = nullptr;
        Land(dropping.Get());
    });
    storyboard->Begin();
}

void Boat::Land(FishController* fish) {
    if (!fish) return;
    fish->GetTransform()->SetLocalPosition({fish->GetTransform()->LocalPosition().x, FALL_TO_Y, 0});
    fish->GetGameObject()->SetActive(false);
    fish->Complete();
}

}  // namespace game
