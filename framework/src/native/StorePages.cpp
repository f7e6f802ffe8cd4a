/*
 * Links a build name to the name of the method that opens its store, and checks the form of app
 * ids. The build name comes from the running entry point and is looked up in a fixed table; a miss
 * is logged and returned as nullopt.
 */
#include "framework/native/StorePages.h"

#include "engine/core/Log.h"
#include "framework/application/EntryPointBase.h"

namespace framework {

const std::map<std::string, std::string>& StorePages::BuildStoreMap() {
    static const std::map<std::string, std::string> map{
        {"googlePlayFull", "openAppInGooglePlay"}, {"nookFull", "openAppInNookStore"},
        {"amazonFull", "openAppInAmazonStore"},    {"amazonUnderground", "openAppInAmazonStore"},
        {"samsungFull", "openAppInSamsungStore"},  {"fuhuFull", "openAppInFuhuStore"},
    };
    return map;
}

std::optional<std::string> StorePages::MethodForBuild(const std::string& buildName) {
    const auto& map = BuildStoreMap();
    auto found = map.find(buildName);
    if (found == map.end()) {
        engine::Log::Warning("No store opens pages for the build '{0}'; nothing is opened",
                             buildName);
        return std::nullopt;
    }
    return found->second;
}

std::string StorePages::CurrentBuildName() {
    const EntryPointBase* application = EntryPointBase::Current();
    // Without an application the name is empty, which has no entry in the map, so MethodForBuild
    // warns and returns nullopt.
    return application ? application->BuildName : std::string();
}

// Accepts 1 to 255 characters, each an ASCII letter, digit, dot, underscore or hyphen:
// "com.example.app" passes, "a b" fails at the space.
bool StorePages::IsSafeAppId(std::string_view appId) {
    if (appId.empty() || appId.size() > 255) return false;
    for (char c : appId) {
        bool letterOrDigit =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '.' && c != '_' && c != '-') return false;
    }
    return true;
}

}  // namespace framework
