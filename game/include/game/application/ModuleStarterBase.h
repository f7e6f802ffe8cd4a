#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace framework {
class EntryPointBase;
}

namespace game {

// The entry a hosting hub app uses to start the game as one of its modules.
class ModuleStarterBase {
public:
    virtual ~ModuleStarterBase() = default;
    virtual void StartModule(const std::string& appName, const std::string& exerciseName,
                             const nlohmann::json& parameters);
    virtual std::vector<std::string> GetModuleAssetBundles(const std::string& appName,
                                                           const std::string& exerciseName,
                                                           const nlohmann::json& parameters) = 0;
    // Inside the hub there is no splash page.
    virtual void PrepareApp(framework::EntryPointBase* entryPointBase);
};

class ModuleStarter : public ModuleStarterBase {
public:
    std::vector<std::string> GetModuleAssetBundles(const std::string&, const std::string&,
                                                   const nlohmann::json&) override {
        return {};
    }
};

}  // namespace game
