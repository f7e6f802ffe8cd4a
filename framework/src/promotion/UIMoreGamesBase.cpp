/*
 * Adds a block for the hub app, made of a header, one item and an empty space, if the app resolves
 * in this store.
 */
#include "framework/promotion/UIMoreGamesBase.h"

#include "framework/application/EntryPointBase.h"
#include "framework/promotion/AppData.h"

namespace framework {

int UIMoreGamesBase::ShowKiteboxBlock(int itemIndex) {
    const EntryPointBase* application = EntryPointBase::Current();
    if (!application) return itemIndex;
    std::string hub = KiteboxApp;
    std::vector<AppBuildData> found =
        AppData::GetApps(application->ShortName, application->BuildName,
                         [hub](const AppBuildData&) { return std::vector<std::string>{hub}; });
    if (found.empty()) return itemIndex;
    AddHeader(KiteboxBlock, itemIndex);
    AddItem(itemIndex + 1, found.front(), true);
    AddEmptySpace();
    // The header and the item take an index each, the space none: 3 becomes 5.
    return itemIndex + 2;
}

}  // namespace framework
