/*
 * Picks the application's load type when LoadTypyDefault is set, and the button's own otherwise or
 * without an application.
 */
#include "framework/buttons/UIButtonNavigationBase.h"

namespace framework {

LoadPage UIButtonNavigationBase::LoadType() const {
    if (!LoadTypyDefault) return LoadTypy;
    EntryPointBase* application = EntryPointBase::Current();
    return application ? application->LoadTypeBase : LoadTypy;
}

}  // namespace framework
