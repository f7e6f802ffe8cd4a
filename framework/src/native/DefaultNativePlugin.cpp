/*
 * Supplies fallback answers for native calls: requests do nothing, no app counts as installed, and
 * the locale is fixed at US and en. EditorNativePlugin borrows the installed-app answers from
 * here.
 */
#include "framework/native/DefaultNativePlugin.h"

#include "engine/core/Log.h"

namespace framework {

void DefaultNativePlugin::Vibrate(int64_t) {}
void DefaultNativePlugin::RateThisApp() {}
void DefaultNativePlugin::OpenAppPage() {}
void DefaultNativePlugin::RunOtherApp(const std::string&) {}
void DefaultNativePlugin::ShowOtherApp(const std::string&) {}
void DefaultNativePlugin::ShowPublisherApps() {}
void DefaultNativePlugin::ShowPublisherApps(const std::string&) {}
// The list is ignored; 0 agrees with IsAppInstalled, which returns false for any id.
unsigned int DefaultNativePlugin::CountInstalledApps(const std::vector<std::string>&) { return 0; }
bool DefaultNativePlugin::IsAppInstalled(const std::string&) { return false; }
std::string DefaultNativePlugin::Country() { return "US"; }
std::string DefaultNativePlugin::Language() { return "en"; }

int DefaultNativePlugin::FreeSpace() {
    // Zero reads as "no room", the safe answer for a caller about to write.
    engine::Log::Error("DefaultNativePlugin.FreeSpace is not implemented; reporting 0");
    return 0;
}

}  // namespace framework
