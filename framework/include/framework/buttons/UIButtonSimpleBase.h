#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Button.h"

namespace framework {

// A framework button: a pointer click (or code) becomes its Click event. Pages, pop-ups and
// notices subscribe to Click; the engine's Button underneath gives the pressed look and the
// interactable state.
class UIButtonSimpleBase : public engine::Button {
public:
    // The sender is the button.
    engine::Event<UIButtonSimpleBase*> Click;

    // Raises Click.
    virtual void HandleUsersAction();
};

}  // namespace framework
