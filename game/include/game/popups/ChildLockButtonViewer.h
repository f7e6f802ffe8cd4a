#pragma once

#include "engine/core/Event.h"
#include "framework/buttons/UIButtonLockable.h"

namespace game {

// A lockable button whose Click is passed on to DelayedClick, for scene code to subscribe to.
class ChildLockButtonViewer : public framework::UIButtonLockable {
public:
    engine::Event<> DelayedClick;

protected:
    void Awake() override;
};

}  // namespace game
