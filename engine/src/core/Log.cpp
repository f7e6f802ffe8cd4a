/*
 * Sends a message first to stderr, if the switch and minimum level allow it, and then to the
 * registered sinks. The settings and sinks share one process-wide state, created on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::string line(message);
    // The threshold applies to stderr alone; sinks receive messages of any level. The comparison
    // relies on LogLevel values rising with severity.
    if (state.stderrEnabled && level >= state.stderrLevel) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
    }
    // A sink may remove itself while being called: iterate a copy.
    auto sinks = state.sinks;
    for (auto& [id, sink] : sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids count up and are not reused, so a stale id passed to RemoveSink erases nothing.
    int id = state.nextId++;
    state.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }
void Log::SetStderrEnabled(bool enabled) { State().stderrEnabled = enabled; }
void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }

}  // namespace engine
