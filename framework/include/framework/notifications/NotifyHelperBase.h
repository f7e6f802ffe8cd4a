#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/notifications/NotifyStatus.h"

namespace framework {

// A notice provider in a NotifyManager's chain: it knows whether it has something to show and
// shows it as a pop-up, raising PopUpClosedEvent when that pop-up has gone. Providers live in
// shared pointers, so a pop-up that outlives its provider finds it gone.
class NotifyHelperBase : public std::enable_shared_from_this<NotifyHelperBase> {
public:
    virtual ~NotifyHelperBase() = default;

    int Priority = 0;
    NotifyStatus Status = NotifyStatus::Optional;
    engine::Event<> PopUpClosedEvent;

    virtual void Init() = 0;
    // True when a pop-up was opened; false lets the chain move on at once.
    virtual bool ShowPopUp() = 0;
    virtual bool NeedShowPopUp() = 0;
    // The chain ended without this provider: what it loaded for its pop-up can go.
    virtual void UnloadResoursesIfNotShowed() = 0;
    virtual void OnPopUpClosedEvent() { PopUpClosedEvent.Raise(); }
};

}  // namespace framework
