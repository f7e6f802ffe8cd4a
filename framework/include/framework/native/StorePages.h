#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

// How the bridge reaches store pages: which method of the app's Android activity opens an app's
// page in the store a build was made for, and which app ids may be handed to a store at all.
class StorePages {
public:
    // Build name → activity method ("googlePlayFull" → "openAppInGooglePlay").
    static const std::map<std::string, std::string>& BuildStoreMap();
    // The activity method for the build; nothing, and a warning naming the build, when no store
    // has it (the store page then stays closed).
    static std::optional<std::string> MethodForBuild(const std::string& buildName);
    // The running application's BuildName; empty without an application.
    static std::string CurrentBuildName();
    // Store ids are package names ("org.example.counting") or store codes ("EXAMPLE0042"): 1 to 255
    // ASCII letters, digits, '.', '_' and '-'. Anything else comes from a broken catalogue and
    // is never handed on.
    static bool IsSafeAppId(std::string_view appId);
};

}  // namespace framework
