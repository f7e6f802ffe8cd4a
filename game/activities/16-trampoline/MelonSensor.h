#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace library {
class ColliderTrigger2D;
}

namespace game {

class WaterMelonController;

// A trigger area that tells when a melon comes into it; anything else is ignored.
class MelonSensor : public engine::MonoBehaviour {
public:
    engine::Event<WaterMelonController*> MelonTriggered;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTriggerEnter(engine::GameObject* other);

    engine::Ref<library::ColliderTrigger2D> colliderTrigger2D;
};

}  // namespace game
