#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace engine {
class Sprite;
}

namespace library {
class SoundEffect;
}

namespace game {

class SteamController;

// One parking place: it takes one car, plays the parking sound, lets the car puff its exhaust
// and then counts one. A taken place refuses every further car.
class CarController : public engine::MonoBehaviour, public IInteractable {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // Optional: the parked car's exhaust puffs; without them the place counts at once.
    engine::Ref<SteamController> steamController;
    // Optional: played when a car is parked here.
    engine::Ref<library::SoundEffect> carPlace;
    // Raised with the car's kind and its picture.
    engine::Event<int, SpritePtr> CarChanged;
    // True from the moment a car is parked here.
    bool IsComplete = false;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // Takes the place and counts it once the puffs are out.
    void Complete() override;

    void ChangeCar(int id, SpritePtr sprite) { CarChanged.Raise(id, std::move(sprite)); }

private:
    engine::Event<> completed_;
};

}  // namespace game
