// count-along: builds the application scene and runs the engine's loop.
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/GameScenes.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    CommandLine line = CommandLine::Parse(arguments);
    if (line.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "count-along: %s\n%s", line.error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }

    engine::EngineConfig config;
    config.headless = line.headless;
    config.width = line.width;
    config.height = line.height;
    config.dataDir = line.dataDir;
    config.assetsDir = line.assetsDir.empty() ? std::filesystem::path(COUNT_ALONG_ASSETS_DIR)
                                              : line.assetsDir;

    engine::Engine engine(config, game::CreateSceneRegistry());
    if (!engine.Scenes().LoadScene(game::kApplicationSceneName)) return 1;
    engine.Run(line.seconds);
    engine::Log::Info("Count Along ends after {0} frames", engine.GetState().frameCount);
    return 0;
}
