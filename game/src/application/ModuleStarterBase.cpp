/*
 * Provides module start-up defaults: StartModule does nothing, while PrepareApp turns the splash
 * screen off and empties both splash templates, ignoring a null entry point.
 */
#include "game/application/ModuleStarterBase.h"

#include "framework/application/EntryPointBase.h"

namespace game {

void ModuleStarterBase::StartModule(const std::string&, const std::string&, const nlohmann::json&) {
}

void ModuleStarterBase::PrepareApp(framework::EntryPointBase* entryPointBase) {
    if (!entryPointBase) return;
    entryPointBase->ShowSplashScreen = false;
    entryPointBase->SplashScreenTemplate = {};
    entryPointBase->LoadingSplashScreenTemplate = {};
}

}  // namespace game
