/*
 * Raises Click with the button itself as the argument, if there are subscribers.
 */
#include "framework/buttons/UIButtonSimpleBase.h"

namespace framework {

void UIButtonSimpleBase::HandleUsersAction() {
    if (!Click.Empty()) Click.Raise(this);
}

}  // namespace framework
