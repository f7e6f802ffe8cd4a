/*
 * Carries requests about vibration, store pages, installed apps, country and language to methods
 * of the Android activity through JNI. The constructor takes a global reference to the activity;
 * methods that call Java test it and fetch the JNI environment anew. They look up the Java method
 * with FindMethod, call it and let Threw clear an exception, so a failure ends as a log line and
 * an empty, zero or false result. App ids pass CheckedAppId before they reach Java. Publisher
 * pages and free space need no activity method.
 */
#ifdef __ANDROID__

#include "framework/native/AndroidNativePlugin.h"

#include <SDL.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/native/StorageSpace.h"
#include "framework/native/StorePages.h"
#include "framework/promotion/AppData.h"

namespace framework {
namespace {

// JNI signatures must match the Java declaration exactly or the lookup fails: this one takes a
// String and returns void, the next takes nothing and returns a String.
constexpr const char* kStringArgument = "(Ljava/lang/String;)V";
constexpr const char* kStringResult = "()Ljava/lang/String;";

// The publisher name goes into a query: anything but the unreserved characters is escaped, so the
// setting cannot change the address around it.
std::string PercentEncoded(const std::string& text) {
    std::string encoded;
    // Bytes are read as unsigned, or a UTF-8 byte would be sign-extended when formatted: C3 A9 has
    // to become %C3%A9.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero, as in %20 for a
            // space.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

// Copies the text and gives up the caller's local reference, so the jstring must not be used
// afterwards. A null reference, or characters the VM cannot provide, gives an empty string.
std::string StringFromJava(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    std::string result;
    if (const char* chars = env->GetStringUTFChars(text, nullptr)) {
        result = chars;
        env->ReleaseStringUTFChars(text, chars);
    }
    env->DeleteLocalRef(text);
    return result;
}

bool CheckedAppId(const std::string& appId) {
    if (StorePages::IsSafeAppId(appId)) return true;
    engine::Log::Warning("AndroidNativePlugin: '{0}' is not a store id; the request is dropped",
                         appId);
    return false;
}

}  // namespace

AndroidNativePlugin::AndroidNativePlugin() {
    JNIEnv* env = Env();
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    if (env == nullptr || activity == nullptr) {
        engine::Log::Warning(
            "AndroidNativePlugin: no Android activity ({0}); its requests do nothing",
            SDL_GetError());
        return;
    }
    // SDL hands out a local reference, which dies with the current JNI frame.
    currentActivity = env->NewGlobalRef(activity);
    env->DeleteLocalRef(activity);
}

AndroidNativePlugin::~AndroidNativePlugin() {
    if (currentActivity == nullptr) return;
    if (JNIEnv* env = Env()) env->DeleteGlobalRef(currentActivity);
}

JNIEnv* AndroidNativePlugin::Env() {
    // SDL attaches the calling thread to the Java VM when it needs to.
    return static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
}

// Needs a non-null env and currentActivity; the callers test both first. The class is taken from
// the object itself, so methods of the game's own activity subclass are found. Null means the
// method is missing, which is logged here.
jmethodID AndroidNativePlugin::FindMethod(JNIEnv* env, const char* name,
                                          const char* signature) const {
    jclass type = env->GetObjectClass(currentActivity);
    jmethodID method = env->GetMethodID(type, name, signature);
    env->DeleteLocalRef(type);
    if (method == nullptr) {
        // A failed lookup leaves a Java exception pending, and ordinary JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();  // NoSuchMethodError
        engine::Log::Error("AndroidNativePlugin: the activity has no method {0}{1}", name,
                           signature);
    }
    return method;
}

// Belongs after a call into the activity and before its result is used: after an exception the
// returned value means nothing, and a pending one would break the next JNI call.
bool AndroidNativePlugin::Threw(JNIEnv* env, const char* method) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    engine::Log::Error("AndroidNativePlugin: the activity's {0} threw an exception", method);
    return true;
}

bool AndroidNativePlugin::CallWithAppId(const char* methodName, const std::string& appId) {
    JNIEnv* env = Env();
    if (currentActivity == nullptr || env == nullptr || !CheckedAppId(appId)) return false;
    jmethodID method = FindMethod(env, methodName, kStringArgument);
    if (method == nullptr) return false;
    jstring id = env->NewStringUTF(appId.c_str());
    env->CallVoidMethod(currentActivity, method, id);
    env->DeleteLocalRef(id);
    return !Threw(env, methodName);
}

// An empty result covers a missing activity, a missing method, an exception and a null string
// alike.
std::string AndroidNativePlugin::CallForString(const char* methodName) {
    JNIEnv* env = Env();
    if (currentActivity == nullptr || env == nullptr) return {};
    jmethodID method = FindMethod(env, methodName, kStringResult);
    if (method == nullptr) return {};
    auto result = static_cast<jstring>(env->CallObjectMethod(currentActivity, method));
    if (Threw(env, methodName)) return {};
    return StringFromJava(env, result);
}

void AndroidNativePlugin::Vibrate(int64_t milliseconds) {
    JNIEnv* env = Env();
    if (currentActivity == nullptr || env == nullptr) return;
    if (milliseconds <= 0) {
        engine::Log::Warning("AndroidNativePlugin: cannot vibrate for {0} ms", milliseconds);
        return;
    }
    jmethodID method = FindMethod(env, "vibrate", "(J)V");
    if (method == nullptr) return;
    // The argument travels through C varargs, so it must have the 64-bit type that J in the
    // signature names.
    env->CallVoidMethod(currentActivity, method, static_cast<jlong>(milliseconds));
    Threw(env, "vibrate");
}

void AndroidNativePlugin::RateThisApp() { ShowAppForCurrentStore(OwnStoreId(), {}); }

void AndroidNativePlugin::OpenAppPage() { RateThisApp(); }

void AndroidNativePlugin::ShowOtherApp(const std::string& appId) {
    ShowAppForCurrentStore(appId, {});
}

void AndroidNativePlugin::RunOtherApp(const std::string& appId) {
    CallWithAppId("startAnotherAppAndFinishCurrent", appId);
}

void AndroidNativePlugin::ShowPublisherApps() { ShowPublisherApps(PublisherName); }

void AndroidNativePlugin::ShowPublisherApps(const std::string& publisherName) {
    std::string address;
    // The Amazon build finds related apps from this app's own id, so publisherName goes unused
    // there; other builds search Google Play by that name.
    if (StorePages::CurrentBuildName() == "amazonFull") {
        const std::string ownId = OwnStoreId();
        if (!CheckedAppId(ownId)) return;
        address = AmazonRelatedAppsAddress + ownId;
    } else {
        address = GooglePlaySearchAddress + PercentEncoded(publisherName);
    }
    engine::Log::Info("Showing MoreGames. URL={0}", address);
    engine::Application::OpenURL(address);
}

// Ids that fail the check are left out, so two good ids and a bad one make an array of two.
// Duplicates are passed on as they are. Zero also stands for a failure.
unsigned int AndroidNativePlugin::CountInstalledApps(const std::vector<std::string>& appIds) {
    JNIEnv* env = Env();
    if (currentActivity == nullptr || env == nullptr) return 0;
    std::vector<std::string> ids;
    for (const std::string& appId : appIds) {
        if (CheckedAppId(appId)) ids.push_back(appId);
    }
    jmethodID method = FindMethod(env, "getNumberOfInstalledApps", "([Ljava/lang/String;)I");
    if (method == nullptr) return 0;
    jclass stringType = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(ids.size()), stringType, nullptr);
    env->DeleteLocalRef(stringType);
    if (array == nullptr) {
        Threw(env, "getNumberOfInstalledApps");
        return 0;
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        jstring id = env->NewStringUTF(ids[i].c_str());
        env->SetObjectArrayElement(array, static_cast<jsize>(i), id);
        // The array holds its own reference by now; releasing the local one each turn keeps a long
        // list from filling the limited local reference table.
        env->DeleteLocalRef(id);
    }
    jint count = env->CallIntMethod(currentActivity, method, array);
    env->DeleteLocalRef(array);
    if (Threw(env, "getNumberOfInstalledApps")) return 0;
    // A negative count would turn into a huge unsigned number, so it becomes 0.
    return count > 0 ? static_cast<unsigned int>(count) : 0u;
}

bool AndroidNativePlugin::IsAppInstalled(const std::string& appId) {
    JNIEnv* env = Env();
    if (currentActivity == nullptr || env == nullptr || !CheckedAppId(appId)) return false;
    jmethodID method = FindMethod(env, "isInstalled", "(Ljava/lang/String;)Z");
    if (method == nullptr) return false;
    jstring id = env->NewStringUTF(appId.c_str());
    jboolean installed = env->CallBooleanMethod(currentActivity, method, id);
    env->DeleteLocalRef(id);
    return !Threw(env, "isInstalled") && installed == JNI_TRUE;
}

std::string AndroidNativePlugin::Country() { return CallForString("getCountry"); }

std::string AndroidNativePlugin::Language() { return CallForString("getLanguage"); }

int AndroidNativePlugin::FreeSpace() {
    // statvfs on the data folder: the available blocks times the block size, whatever the API
    // level, since native code sees 64-bit counts on every Android version.
    return StorageSpace::FreeMegabytes(engine::Application::PersistentDataPath());
}

// An empty storeName means the current build. When the build has no known method, nothing is
// called.
void AndroidNativePlugin::ShowAppForCurrentStore(const std::string& appId,
                                                 const std::string& storeName) {
    const std::string build = storeName.empty() ? StorePages::CurrentBuildName() : storeName;
    const std::optional<std::string> method = StorePages::MethodForBuild(build);
    if (method) CallWithAppId(method->c_str(), appId);
}

std::string AndroidNativePlugin::OwnStoreId() { return AppData::GetId(); }

}  // namespace framework

#endif  // __ANDROID__
