#pragma once

#include <functional>
#include <utility>

#include "engine/core/Event.h"

namespace library {

// Raises a callback list, or calls a callback, that may be missing or have no
// subscriber: such a send does nothing.
class EventSender {
public:
    template <class... Params, class... Values>
    static void SendEvent(const engine::Event<Params...>& event, Values&&... values) {
        if (!event.Empty()) event.Raise(std::forward<Values>(values)...);
    }

    template <class... Params, class... Values>
    static void SendEvent(const engine::Event<Params...>* event, Values&&... values) {
        if (event) SendEvent(*event, std::forward<Values>(values)...);
    }

    template <class... Params, class... Values>
    static void SendEvent(const std::function<void(Params...)>& action, Values&&... values) {
        if (action) action(std::forward<Values>(values)...);
    }
};

}  // namespace library
