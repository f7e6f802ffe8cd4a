#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class CarController;

// Shows the car parked on its place; the place's car picture is invisible while it is free.
class CarViewer : public engine::MonoBehaviour {
public:
    // The car picture; when not set, the image of the same object.
    engine::Ref<engine::Image> carImage;

    void OnCarChanged(int id, std::shared_ptr<engine::Sprite> newSprite);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<CarController> _carController;
};

}  // namespace game
