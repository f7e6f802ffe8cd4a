#pragma once

#include "engine/scene/Component.h"

namespace framework {

class UIButtonLockableBase;

// The banner a held lockable button shows.
class UIChildLockBannerBase : public engine::MonoBehaviour {
public:
    virtual void Show(UIButtonLockableBase* button) = 0;
    // Moves over to another button.
    virtual void Reattach(UIButtonLockableBase* button) = 0;
    // Starts again for the button that owns it.
    virtual void Restart(UIButtonLockableBase* button) = 0;
    // The hold ended early: the banner goes away after a while.
    virtual void Finish() = 0;
};

}  // namespace framework
