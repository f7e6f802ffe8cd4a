#pragma once

#include <string>

#include "framework/native/NativePluginFactory.h"

namespace framework {

class NavigationControl;

// The exit promotion: back on the first page shows, instead of quitting at once, a picture of
// one of the application's Promos that is not installed and was not answered before; whatever
// the user answers, the game then quits. Made for each use.
class PromotionsHelper {
public:
    static constexpr const char* PromosImagesPath = "Promotion/";

    // Shows the first promotion that can be shown, or quits. The back key, switched off by the
    // caller, is switched on again whenever no promotion is shown.
    void PreparePromotion(NavigationControl& pageBase);
    // False, with a warning, when the promotion has no store id or no picture: nothing is shown.
    bool ShowPromotion(NavigationControl& pageBase, const std::string& promo,
                       const std::string& fullBuildName, const std::string& liteBuildName);

private:
    // Neither edition of the promoted app is on the device, and it has a store id at all.
    bool IsOffered(const std::string& promo);
    static void Quit();

    NativePluginFactory _nativePlugin;
};

}  // namespace framework
