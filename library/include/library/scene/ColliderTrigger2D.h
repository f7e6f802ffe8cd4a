#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandlers2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace library {

// Makes the 2D collider on its object a trigger and relays its overlaps as events that
// carry the other collider's object, so any component can listen without being on it.
class ColliderTrigger2D : public engine::MonoBehaviour,
                          public engine::ITriggerEnter2DHandler,
                          public engine::ITriggerExit2DHandler {
public:
    engine::Event<engine::GameObject*> TriggerEnter;
    engine::Event<engine::GameObject*> TriggerExit;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
};

}  // namespace library
