/*
 * Stands in for a phone on the desktop: calls are logged, and no store or app is opened. Several
 * requests also pass through CheckStoreForBuild or CheckAppId, which only warn, so an unmapped
 * build name or malformed id shows up in the log while the call carries on. Queries still return
 * values: locale and free space come from shared helpers, installed-app answers from
 * DefaultNativePlugin.
 */
#include "framework/native/EditorNativePlugin.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/localization/LocaleCodes.h"
#include "framework/native/StorageSpace.h"
#include "framework/native/StorePages.h"

namespace framework {

void EditorNativePlugin::Vibrate(int64_t milliseconds) {
    engine::Log::Info("EditorNativePlugin.Vibrate({0})", milliseconds);
}

void EditorNativePlugin::RateThisApp() {
    engine::Log::Info("EditorNativePlugin.RateThisApp");
    CheckStoreForBuild();
}

void EditorNativePlugin::OpenAppPage() {
    engine::Log::Info("EditorNativePlugin.OpenAppPage");
    CheckStoreForBuild();
}

void EditorNativePlugin::RunOtherApp(const std::string& appId) {
    engine::Log::Info("EditorNativePlugin.RunOtherApp({0})", appId);
    CheckAppId(appId);
}

void EditorNativePlugin::ShowOtherApp(const std::string& appId) {
    engine::Log::Info("EditorNativePlugin.ShowOtherApp({0})", appId);
    CheckAppId(appId);
    CheckStoreForBuild();
}

void EditorNativePlugin::ShowPublisherApps() {
    engine::Log::Info("EditorNativePlugin.ShowPublisherApps");
}

void EditorNativePlugin::ShowPublisherApps(const std::string& publisherName) {
    engine::Log::Info("EditorNativePlugin.ShowPublisherApps({0})", publisherName);
}

unsigned int EditorNativePlugin::CountInstalledApps(const std::vector<std::string>& appIds) {
    std::string list;
    // The separator is added only once the list has text, so ids a and b give "a, b" and an empty
    // vector gives an empty string.
    for (const std::string& appId : appIds) list += (list.empty() ? "" : ", ") + appId;
    engine::Log::Info("EditorNativePlugin.CountInstalledApps({0})", list);
    // Checked after the log line, so the warnings appear below the call they belong to. A bad id
    // does not stop the query.
    for (const std::string& appId : appIds) CheckAppId(appId);
    return DefaultNativePlugin::CountInstalledApps(appIds);
}

bool EditorNativePlugin::IsAppInstalled(const std::string& appId) {
    engine::Log::Info("EditorNativePlugin.IsAppInstalled({0})", appId);
    CheckAppId(appId);
    return DefaultNativePlugin::IsAppInstalled(appId);
}

std::string EditorNativePlugin::Country() {
    engine::Log::Info("EditorNativePlugin.Country");
    return LocaleCodes::FromEnvironment().country;
}

std::string EditorNativePlugin::Language() {
    engine::Log::Info("EditorNativePlugin.Language");
    return LocaleCodes::FromEnvironment().language;
}

int EditorNativePlugin::FreeSpace() {
    engine::Log::Info("EditorNativePlugin.FreeSpace");
    // An empty path or a failed measurement comes back as 0, with a warning from StorageSpace.
    return StorageSpace::FreeMegabytes(engine::Application::PersistentDataPath());
}

// The returned method name is dropped; only the warning for an unmapped build matters here.
void EditorNativePlugin::CheckStoreForBuild() {
    // The look-up warns by itself; the desktop has no store to call.
    StorePages::MethodForBuild(StorePages::CurrentBuildName());
}

void EditorNativePlugin::CheckAppId(const std::string& appId) {
    if (!StorePages::IsSafeAppId(appId)) {
        engine::Log::Warning("'{0}' is not a store id: a phone would ignore the request", appId);
    }
}

}  // namespace framework
