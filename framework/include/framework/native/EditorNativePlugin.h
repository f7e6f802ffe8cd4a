#pragma once

#include "framework/native/DefaultNativePlugin.h"

namespace framework {

// The desktop bridge: every request is written to the information log by name
// ("EditorNativePlugin.ShowOtherApp(<id>)") and nothing is opened, started or vibrated. It
// answers what the desktop can tell for real: the country and language codes of the system
// locale and the free space of the data folder. Store-page requests also warn when the
// application's build has no store, and requests with an app id when the id cannot be one, so a
// misconfiguration shows on the desktop before it fails on a phone.
class EditorNativePlugin : public DefaultNativePlugin {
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
    // From LC_ALL, LC_MESSAGES or LANG, as LocaleCodes reads them.
    std::string Country() override;
    std::string Language() override;
    // Megabytes free in Application::PersistentDataPath(); 0 (logged) when it cannot be measured.
    int FreeSpace() override;

private:
    // Warns when the application's build opens no store page.
    static void CheckStoreForBuild();
    static void CheckAppId(const std::string& appId);
};

}  // namespace framework
