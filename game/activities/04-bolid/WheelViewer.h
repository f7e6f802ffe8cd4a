#pragma once

#include "engine/core/Ref.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
}

namespace game {

class WheelController;

// Shows a wheel's new tyre once the old one is off, and counts the wheel.
class WheelViewer : public library::OptimizedBehaviour {
public:
    // The new wheel's picture; the scene gives it a see-through starting colour.
    engine::Ref<engine::Image> image;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnOldWheelRemoved();
    void OnNewWheelSetted(int id);

    engine::Ref<WheelController> wheelController;
};

}  // namespace game
