#pragma once

#include <string>

#include "engine/scene/Prefab.h"
#include "framework/popups/PopUpBase.h"
#include "framework/promotion/AppBuildData.h"

namespace framework {

// The more-games page: the maker's apps this app lists, related ones first, each a button to
// its store page. It is a pop-up of the page it opens on, so back closes it.
class UIMoreGamesBase : public PopUpBase {
public:
    std::string RelatedApplications = "Related applications";
    std::string OtherApplications = "Other applications";
    // The header of the hub app's block.
    std::string KiteboxBlock;
    // The hub app's short name.
    std::string KiteboxApp = "kitebox";
    engine::Prefab HeaderTemplate;
    engine::Prefab ItemTemplate;

    virtual void AddItem(int itemIndex, const AppBuildData& app, bool isLast) = 0;
    virtual void AddHeader(const std::string& text, int itemIndex) = 0;
    virtual void AddEmptySpace() = 0;
    virtual void Init(bool showKitebox) = 0;
    void Init() { Init(false); }
    // The hub app's header, item and a space from `itemIndex` on; the next free index.
    int ShowKiteboxBlock(int itemIndex);
};

}  // namespace framework
