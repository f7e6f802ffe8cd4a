#pragma once

#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace game {

// An object of an activity that the child completes, once or again and again.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual engine::Event<>& Completed() = 0;
    // The scene object that carries the interactable.
    virtual engine::GameObject* SceneObjectComponent() = 0;
    // Raises Completed; an implementation may also reset its own state.
    virtual void Complete() = 0;
};

}  // namespace game
