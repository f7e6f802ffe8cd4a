// count-along: builds the application scene and runs the engine's loop.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AssetsFolder.h"
#include "CommandLine.h"
#include "GameActivities.h"
#include "HeapSettings.h"
#include "PlayFile.h"
#include "QuitOnSignal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/application/GameScenes.h"
#include "game/gallery/GalleryLauncher.h"
#include "game/loading/ActivityLauncher.h"
#include "game/scripting/RandomInput.h"
#include "game/scripting/ScriptedSession.h"

// Each early return comes before the engine exists, so bad arguments, missing assets or an
// unusable play file end the program without starting it.
int main(int argc, char** argv) {
    if (!HeapSettings::ReturnLargeBlocksAtOnce())
        engine::Log::Warning("The allocator refused its settings: freed memory may stay taken");
    std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLine line = CommandLine::Parse(arguments);
    // Tested before the error, so "--help" followed by an unknown option still prints the usage
    // and returns 0.
    if (line.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "count-along: %s\n%s", line.error.c_str(),
                     CommandLine::Usage().c_str());
        return 2;
    }

    AssetsFolder assets(line.assetsDir, AssetsFolder::RunningExecutable());
    if (!assets.Found()) {
        std::fprintf(stderr, "count-along: %s\n", assets.MissingMessage().c_str());
        return 1;
    }

    engine::EngineConfig config;
    config.headless = line.headless;
    config.width = line.width;
    config.height = line.height;
    config.dataDir = line.dataDir;
    config.assetsDir = assets.Folder();

    // Loaded ahead of the engine so that a bad play file is reported at once, with the same status
    // as bad arguments.
    game::PlayScript script;
    if (!line.playFile.empty()) {
        script = PlayFile::Load(line.playFile);
        if (!script.error.empty()) {
            std::fprintf(stderr, "count-along: %s: %s\n", line.playFile.c_str(),
                         script.error.c_str());
            return 2;
        }
    }

    // Has to come before the engine is built, since the handlers must be in place before SDL
    // starts.
    QuitOnSignal::InstallHandlers();
    engine::Engine engine(config, game::CreateSceneRegistry(game::GameActivities()));
    engine.AddSystem(std::make_unique<QuitOnSignal>());
    // Stays null without --play. Otherwise it points into a system the engine owns, so it is valid
    // only while engine lives, which here is until main returns.
    game::ScriptedSession* session = nullptr;
    if (!line.playFile.empty()) {
        auto owned = std::make_unique<game::ScriptedSession>(engine, std::move(script),
                                                             line.playFile.filename().string());
        session = owned.get();
        engine.AddSystem(std::move(owned));
    }
    if (line.activity > 0)
        engine.AddSystem(std::make_unique<game::ActivityLauncher>(line.activity));
    if (line.gallery) engine.AddSystem(std::make_unique<game::GalleryLauncher>());
    // Tests whether a seed was given, not its value, so seed 0 also starts random input.
    if (line.randomInputSeed)
        engine.AddSystem(std::make_unique<game::RandomInput>(*line.randomInputSeed));
    if (auto* renderer = engine.GetSystem<engine::Renderer>()) {
        if (line.screenshotEvery > 0) {
            // The folder is never empty here: Parse sets an error when it is missing, and main has
            // returned by then.
            renderer->SaveScreenshotsEvery(line.screenshotEvery, line.screenshotFolder);
        }
    }
    if (!engine.Scenes().LoadScene(game::kApplicationSceneName)) return 1;
    // A negative number of seconds, the default, runs until something asks the engine to quit.
    engine.Run(line.seconds);
    // Saved after the loop has ended, so the picture is of the last frame. A failed save returns 1
    // whatever the session's result.
    if (!line.screenshot.empty()) {
        auto* renderer = engine.GetSystem<engine::Renderer>();
        if (!renderer || !renderer->SaveScreenshot(line.screenshot)) return 1;
    }
    engine::Log::Info("Count Along ends after {0} frames", engine.GetState().frameCount);
    // Comes before Failed is read, so the exit status reflects the session as this call leaves it.
    if (session) session->AfterQuit();
    return session && session->Failed() ? 1 : 0;
}
