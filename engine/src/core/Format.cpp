/*
 * Expands brace placeholders in a pattern from ready-made strings, in one pass from left to right.
 * Inserted text is not scanned again, so braces inside an argument survive.
 */
#include "engine/core/Format.h"

#include <cctype>

namespace engine::detail {

std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        bool digits = !inside.empty();
        for (char d : inside) digits = digits && std::isdigit(static_cast<unsigned char>(d));
        size_t index = 0;
        if (inside.empty()) {
            // Explicit indexes leave this counter alone: "{1}{}" gives argument 1, then argument
            // 0.
            index = next++;
        } else if (digits) {
            index = std::stoul(std::string(inside));
        } else {
            // Copies just the brace, so a later placeholder still counts: "{a{0}}" gives "{a",
            // argument 0 and "}".
            out += c;
            continue;
        }
        if (index < args.size()) {
            out += args[index];
        } else {
            // With one argument, "{1}" stays in the output as written.
            out += pattern.substr(i, close - i + 1);
        }
        i = close;
    }
    return out;
}

}  // namespace engine::detail
