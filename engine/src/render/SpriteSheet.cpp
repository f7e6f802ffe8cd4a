/*
 * Turns a text description of a sprite sheet into checked frames, one per line. Parse strips
 * comments, splits the line into tokens and lets Describe either fill a frame or return the reason
 * for refusal. Bad lines are skipped and summed up in a single warning, so one mistake does not
 * lose the other sprites. The result is never empty: with no usable line, it is one frame over the
 * whole image.
 */
#include "engine/render/SpriteSheet.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Carriage return counts as blank, so files with CRLF line ends parse the same way.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The tokens are views into the line, so they stay valid only as long as the text behind it.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

template <class T>
std::optional<T> Number(std::string_view token) {
    T value{};
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token has to be consumed, so "12px" is refused instead of read as 12.
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// Why a line is not a sprite, or empty when it is one.
std::string Describe(const std::vector<std::string_view>& tokens, int imageWidth, int imageHeight,
                     SpriteSheet::Frame& frame) {
    if (tokens.size() != 5 && tokens.size() != 7) {
        return "expected 'name x y width height [pivotX pivotY]'";
    }
    auto x = Number<int>(tokens[1]);
    auto y = Number<int>(tokens[2]);
    auto width = Number<int>(tokens[3]);
    auto height = Number<int>(tokens[4]);
    if (!x || !y || !width || !height) return "x, y, width and height must be whole numbers";
    if (*width <= 0 || *height <= 0) return "width and height must be positive";
    // The sums are made in 64 bits: x = 2147483647 with width 1 would overflow an int and could
    // slip past the limit.
    if (*x < 0 || *y < 0 || int64_t{*x} + *width > imageWidth ||
        int64_t{*y} + *height > imageHeight) {
        return Format("rectangle lies outside the {0}x{1} image", imageWidth, imageHeight);
    }
    glm::vec2 pivot{0.5f, 0.5f};
    if (tokens.size() == 7) {
        auto px = Number<float>(tokens[5]);
        auto py = Number<float>(tokens[6]);
        // NaN compares false with both bounds, so the range test alone would let it through.
        if (!px || !py || !std::isfinite(*px) || !std::isfinite(*py) || *px < 0 || *px > 1 ||
            *py < 0 || *py > 1) {
            return "pivot must be two numbers from 0 to 1";
        }
        pivot = {*px, *py};
    }
    // The frame is written only once all checks have passed; on refusal it keeps its defaults.
    frame = {std::string(tokens[0]), *x, *y, *width, *height, pivot};
    return {};
}

}  // namespace

std::vector<SpriteSheet::Frame> SpriteSheet::Parse(std::string_view text, int imageWidth,
                                                   int imageHeight, std::string_view imageName) {
    std::vector<Frame> frames;
    std::unordered_set<std::string> names;
    int lineNumber = 0;
    int skipped = 0;
    int firstSkippedLine = 0;
    std::string firstProblem;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Blank and comment lines count too, so the number in the warning matches the line in the
        // file.
        ++lineNumber;
        if (size_t comment = line.find('#'); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        auto tokens = Tokens(line);
        if (tokens.empty()) continue;
        Frame frame;
        std::string problem = Describe(tokens, imageWidth, imageHeight, frame);
        // The first accepted sprite keeps its name. A refused line does not reserve one, so a
        // later correct line may still use it.
        if (problem.empty() && names.contains(frame.name)) {
            problem = "a sprite of that name came earlier";
        }
        if (!problem.empty()) {
            if (skipped++ == 0) {
                firstSkippedLine = lineNumber;
                firstProblem = std::move(problem);
            }
            continue;
        }
        // The name is stored before the frame is moved from, which would leave it unspecified.
        names.insert(frame.name);
        frames.push_back(std::move(frame));
    }
    // A broken or foreign file may have thousands of bad lines: one warning says it all.
    if (skipped == 1) {
        Log::Warning("Sprite sheet of '{0}': 1 line skipped, line {1}: {2}", imageName,
                     firstSkippedLine, firstProblem);
    } else if (skipped > 1) {
        Log::Warning("Sprite sheet of '{0}': {1} lines skipped, the first line {2}: {3}", imageName,
                     skipped, firstSkippedLine, firstProblem);
    }
    if (frames.empty()) {
        frames.push_back({std::string(imageName), 0, 0, imageWidth, imageHeight, {0.5f, 0.5f}});
    }
    return frames;
}

}  // namespace engine
