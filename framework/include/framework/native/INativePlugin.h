#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace framework {

// The single door to the operating system: store pages, other apps, the device's country and
// language codes, vibration and free storage. Get one from a NativePluginFactory.
class INativePlugin {
public:
    virtual ~INativePlugin() = default;

    virtual void Vibrate(int64_t milliseconds) = 0;
    // Opens this app's page in the store it came from, where the user can rate it.
    virtual void RateThisApp() = 0;
    virtual void OpenAppPage() = 0;
    // Starts the app with that store id and closes this one.
    virtual void RunOtherApp(const std::string& appId) = 0;
    // Opens the store page of the app with that id.
    virtual void ShowOtherApp(const std::string& appId) = 0;
    // Opens the store's list of the maker's apps.
    virtual void ShowPublisherApps() = 0;
    virtual void ShowPublisherApps(const std::string& publisherName) = 0;
    // How many of the apps are installed on the device.
    virtual unsigned int CountInstalledApps(const std::vector<std::string>& appIds) = 0;
    virtual bool IsAppInstalled(const std::string& appId) = 0;
    // Two-letter codes as the device names them: "TW", "zh".
    virtual std::string Country() = 0;
    virtual std::string Language() = 0;
    // Megabytes free in the game's writable data folder.
    virtual int FreeSpace() = 0;
};

}  // namespace framework
