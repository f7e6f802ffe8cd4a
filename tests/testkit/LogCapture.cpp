/*
 * Registers a sink with the engine's log and keeps each line with its level, so that tests can
 * count or print them.
 */
#include "testkit/LogCapture.h"

namespace testkit {

LogCapture::LogCapture() {
    engine::Log::SetStderrEnabled(false);
    // The sink holds this object's address, so the destructor has to remove it before the lines
    // are gone.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(sink_);
    engine::Log::SetStderrEnabled(true);
}

int LogCapture::Count(const std::string& text) const {
    int count = 0;
    // A line counts once however often it contains the text; an empty text matches every line.
    for (const auto& line : lines_) count += line.text.find(text) != std::string::npos;
    return count;
}

int LogCapture::Count(const std::string& text, engine::LogLevel level) const {
    int count = 0;
    for (const auto& line : lines_) {
        count += line.level == level && line.text.find(text) != std::string::npos;
    }
    return count;
}

std::string LogCapture::Dump() const {
    std::string out;
    for (const auto& line : lines_) {
        out += std::string("[") + engine::LogLevelName(line.level) + "] " + line.text + "\n";
    }
    return out;
}

}  // namespace testkit
