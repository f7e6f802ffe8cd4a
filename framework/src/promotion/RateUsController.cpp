/*
 * Passes a rating request to the native plugin, without touching any stored state.
 */
#include "framework/promotion/RateUsController.h"

#include "framework/native/NativePluginFactory.h"

namespace framework {

void RateUsController::Rate() {
    NativePluginFactory factory;
    factory.GetNativePlugin().RateThisApp();
}

}  // namespace framework
