#pragma once

#include <memory>

#include "framework/native/INativePlugin.h"

namespace framework {

// Hands out the bridge for the platform the game runs on. Each call site makes its own factory;
// the bridge keeps nothing between calls that matters, so a new one per caller is fine.
class NativePluginFactory {
public:
    // Made on first use: the Android bridge on Android, the logging desktop bridge elsewhere.
    INativePlugin& GetNativePlugin();

private:
    static std::unique_ptr<INativePlugin> SelectRuntimePlatform();

    std::unique_ptr<INativePlugin> curentNativePlugin;
};

}  // namespace framework
