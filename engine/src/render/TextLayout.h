#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

class FontLibrary;

// Lays a UTF-8 string out in lines and draws it into a picture: white glyphs on transparent,
// so one picture serves every colour (the tint is applied when it is drawn). Each character is
// drawn in the first face of the chain that has it.
class TextLayout {
public:
    struct Settings {
        int pixelSize = 32;
        int wrapWidth = 0;         // in pixels; 0: no wrapping
        float alignX = 0.0f;       // 0 left, 0.5 centre, 1 right (lines within the block)
        float lineSpacing = 1.0f;  // times the font's line height
    };

    TextLayout(FontLibrary& fonts, const Settings& settings);

    // ARGB8888 pixels of the laid-out text; nullptr when there is nothing to draw.
    SDL_Surface* Render(std::string_view utf8);

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        int width = 0;
    };

    void AssignFaces();
    size_t PieceEnd(size_t begin) const;
    void BreakLines();
    int MeasureRange(size_t begin, size_t end);
    // Calls `visit(face, utf8)` for each same-face run of [begin, end).
    template <class Visit>
    void ForEachRun(size_t begin, size_t end, Visit visit);
    void DrawLine(SDL_Surface* target, const Line& line, int x, int baseline);

    FontLibrary& fonts_;
    Settings settings_;
    std::u32string text_;
    std::vector<size_t> faces_;  // per character
    std::vector<Line> lines_;
    std::string runBuffer_;
};

}  // namespace engine
