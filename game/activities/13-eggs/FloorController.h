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

class EggController;

// The ground under the basket: an egg that reaches it breaks.
class FloorController : public engine::MonoBehaviour {
public:
    engine::Event<EggController*> EggBroken;

    void OnEggTriggered(engine::GameObject* obj);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<library::ColliderTrigger2D> colliderTrigger2D;
};

}  // namespace game
