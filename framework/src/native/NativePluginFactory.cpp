/*
 * Builds the native plugin on the first request and hands out that same object afterwards. The
 * choice is made at compile time: Android builds get AndroidNativePlugin, others get
 * EditorNativePlugin.
 */
#include "framework/native/NativePluginFactory.h"

#ifdef __ANDROID__
#include "framework/native/AndroidNativePlugin.h"
#else
#include "framework/native/EditorNativePlugin.h"
#endif

namespace framework {

INativePlugin& NativePluginFactory::GetNativePlugin() {
    if (!curentNativePlugin) curentNativePlugin = SelectRuntimePlatform();
    return *curentNativePlugin;
}

std::unique_ptr<INativePlugin> NativePluginFactory::SelectRuntimePlatform() {
#ifdef __ANDROID__
    return std::make_unique<AndroidNativePlugin>();
#else
    return std::make_unique<EditorNativePlugin>();
#endif
}

}  // namespace framework
