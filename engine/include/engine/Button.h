#pragma once

#include "engine/Event.h"
#include "engine/EventInterfaces.h"
#include "engine/Selectable.h"

namespace engine {

// A Selectable that raises onClick on a full tap: down and up over it, no drag in between,
// while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
