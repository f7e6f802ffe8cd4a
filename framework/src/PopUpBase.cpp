/*
 * Closing here only runs the caller's callback, when there is one.
 */
#include "framework/PopUpBase.h"

namespace framework {

void PopUpBase::Close(std::function<void()> onClosed) {
    if (onClosed) onClosed();
}

}  // namespace framework
