#pragma once

#include "framework/native/INativePlugin.h"

namespace framework {

// A bridge that does nothing and gives neutral answers: no app is installed, the device is "US"
// and "en". The desktop bridge builds on it.
class DefaultNativePlugin : public INativePlugin {
public:
    void Vibrate(int64_t milliseconds) override;
    void RateThisApp() override;
    void OpenAppPage() override;
    void RunOtherApp(const std::string& appId) override;
    void ShowOtherApp(const std::string& appId) override;
    void ShowPublisherApps() override;
    void ShowPublisherApps(const std::string& publisherName) override;
    unsigned int CountInstalledApps(const std::vector<std::string>& appIds) override;
    bool IsAppInstalled(const std::string& appId) override;
    std::string Country() override;
    std::string Language() override;
    // It has no way to measure: logs an error and gives 0.
    int FreeSpace() override;
};

}  // namespace framework
