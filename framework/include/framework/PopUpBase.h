#pragma once

#include <functional>

#include "engine/Component.h"

namespace framework {

// Base of every pop-up a page opens. Closing may animate; `onClosed` runs when it is over.
class PopUpBase : public engine::MonoBehaviour {
public:
    virtual void Close(std::function<void()> onClosed);
};

}  // namespace framework
