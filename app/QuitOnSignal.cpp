/*
 * Splits quitting into two steps that share one flag: the signal handler stores the signal number,
 * and the next BeginFrame reads it, clears it and asks the engine to quit. Logging and quitting
 * are kept out of the handler, where few calls are allowed.
 */
#include "QuitOnSignal.h"

#include <SDL.h>
#include <signal.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {
// A type that a handler may write without a torn read elsewhere; 0 means no signal is pending.
volatile std::sig_atomic_t gReceivedSignal = 0;

void NoteSignal(int signal) { gReceivedSignal = signal; }
}  // namespace

void QuitOnSignal::InstallHandlers() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: if the game is stuck and does not quit, the next Ctrl-C still ends it.
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM}) {
        if (sigaction(signal, &action, nullptr) != 0) {
            engine::Log::Warning("Cannot handle signal {0}; it will end the game without saving",
                                 signal);
        }
    }
}

void QuitOnSignal::BeginFrame() {
    int signal = gReceivedSignal;
    if (signal == 0) return;
    gReceivedSignal = 0;
    engine::Log::Info("Quitting on signal {0}", signal);
    engine::Application::Quit();
}
