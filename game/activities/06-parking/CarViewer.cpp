/*
 * Shows the parked car and then completes the place. Awake looks up the CarController on the same
 * object and subscribes to its CarChanged event.
 */
#include "CarViewer.h"

#include "CarController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void CarViewer::Awake() {
    // An image assigned beforehand wins over the object's own.
    if (!carImage) carImage = GetComponent<engine::Image>();
    _carController = GetComponent<CarController>();
    if (!_carController) {
        engine::Log::Warning("CarViewer: place '{0}' has no car controller",
                             GetGameObject()->Name());
        return;
    }
    _carController->CarChanged.Subscribe(this, &CarViewer::OnCarChanged);
}

void CarViewer::Start() {
    if (!carImage) return;
    carImage->sprite = nullptr;
    // The picture stays transparent until OnCarChanged restores full alpha.
    carImage->color = glm::vec4(0.0f);
}

void CarViewer::OnDestroy() {
    if (_carController) _carController->CarChanged.Unsubscribe(this, &CarViewer::OnCarChanged);
}

void CarViewer::OnCarChanged(int, std::shared_ptr<engine::Sprite> newSprite) {
    if (carImage) {
        carImage->sprite = std::move(newSprite);
        carImage->color = glm::vec4(1.0f);
    }
    // This sets IsComplete on the controller, which is what makes the place refuse further cars.
    if (_carController) _carController->Complete();
}

}  // namespace game
