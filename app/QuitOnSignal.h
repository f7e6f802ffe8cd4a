#pragma once

#include "engine/core/EngineSystem.h"

// Ends the game cleanly on SIGINT (Ctrl-C) or SIGTERM, with or without a window. The
// handler only notes the signal; at the start of the next frame this system asks the
// engine to quit, so the loop ends the normal way and the settings are saved.
class QuitOnSignal : public engine::EngineSystem {
public:
    // Installs the handlers. Call it before SDL starts: SDL is told to leave signals alone,
    // so a window makes no difference. A second signal ends the process at once.
    static void InstallHandlers();

    void BeginFrame() override;
};
