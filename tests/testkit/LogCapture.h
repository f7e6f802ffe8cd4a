#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testkit {

// Collects every log line written while it lives; stderr stays quiet meanwhile.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    // How many lines contain the text (at the level, when given).
    int Count(const std::string& text) const;
    int Count(const std::string& text, engine::LogLevel level) const;
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    void Clear() { lines_.clear(); }
    std::string Dump() const;

private:
    std::vector<Line> lines_;
    int sink_;
};

}  // namespace testkit
