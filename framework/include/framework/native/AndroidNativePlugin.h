#pragma once

#ifdef __ANDROID__

#include <jni.h>

#include <string>

#include "framework/native/INativePlugin.h"

namespace framework {

// The bridge on Android: a thin layer that calls, through SDL's JNI access, Java methods of the
// app's own activity. The activity must offer these public instance methods:
//
//   void    vibrate(long milliseconds)
//   void    openAppInGooglePlay(String appId)
//   void    openAppInNookStore(String appId)
//   void    openAppInAmazonStore(String appId)
//   void    openAppInSamsungStore(String appId)
//   void    openAppInFuhuStore(String appId)
//   void    startAnotherAppAndFinishCurrent(String appId)
//   int     getNumberOfInstalledApps(String[] appIds)
//   boolean isInstalled(String appId)
//   String  getCountry()      two letters, "TW"
//   String  getLanguage()     two letters, "zh"
//
// This app's own store id comes from the more-games catalogue. Which store method a build uses is
// StorePages::BuildStoreMap(), shared with the desktop bridge. Without an activity, a missing
// method or a Java exception, a request does nothing (logged) and answers 0, false or "".
class AndroidNativePlugin : public INativePlugin {
public:
    // Deep links of the two store lists the maker's apps are shown in, and the maker's publisher
    // name in the Android store.
    static constexpr const char* GooglePlaySearchAddress = "market://search?q=pub:";
    static constexpr const char* AmazonRelatedAppsAddress = "amzn://apps/android?showAll=1&p=";
    static constexpr const char* PublisherName = "Count Along Studio";

    AndroidNativePlugin();
    ~AndroidNativePlugin() override;
    AndroidNativePlugin(const AndroidNativePlugin&) = delete;
    AndroidNativePlugin& operator=(const AndroidNativePlugin&) = delete;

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
    int FreeSpace() override;

private:
    // Opens the app's page in the store of `storeName`, or of the application's build when empty.
    void ShowAppForCurrentStore(const std::string& appId, const std::string& storeName);
    // This app's own id in its store, from the more-games catalogue.
    std::string OwnStoreId();

    static JNIEnv* Env();
    // The activity's method; nullptr (logged) when it has none.
    jmethodID FindMethod(JNIEnv* env, const char* name, const char* signature) const;
    // Clears a pending Java exception; true (logged) when there was one.
    static bool Threw(JNIEnv* env, const char* method);
    bool CallWithAppId(const char* method, const std::string& appId);
    std::string CallForString(const char* method);

    jobject currentActivity = nullptr;  // a global reference; null when SDL has no activity
};

}  // namespace framework

#endif  // __ANDROID__
