#pragma once

#include <string>
#include <vector>

namespace framework {

// What the catalogue says about one build of an app: its store id (or the id to send users to
// instead), name and icon, and the short names of the apps it lists.
struct AppBuildData {
    std::string Id{};
    std::string Name{};
    std::string Icon{};
    std::string RedirectId{};
    std::vector<std::string> RelatedApps{};
    std::vector<std::string> OtherApps{};
    std::vector<std::string> Promo{};
};

}  // namespace framework
