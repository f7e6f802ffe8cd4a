#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Works out which parts of the screen a frame must draw again. A frame hands over its drawing
// calls in order, each as a fingerprint of everything that decides its pixels and the screen
// area it can touch. A pixel outside every call that differs from the last frame is covered by
// the same calls in the same order as before, so it still shows what it showed: only the areas
// of differing calls (where they were and where they are) need drawing. Those areas are merged
// into a few rectangles; when they cover most of the screen the whole screen is drawn. A call
// that must be drawn whole or not at all (a stretched blit, whose samples shift when it is cut)
// widens every area it reaches into so far that it holds the call.
class DamageTracker {
public:
    // At most this many rectangles are drawn one by one; more are merged.
    static constexpr size_t kMaxAreas = 6;

    void BeginFrame();
    // One drawing call; `area` in SDL pixels (y down), empty when the call draws nothing.
    void AddCall(uint64_t fingerprint, const SDL_Rect& area, bool wholeOnly = false);
    // Compares with the last frame. `everything` asks for the whole screen (the first frame, a
    // new size, a window uncovered).
    void EndFrame(int width, int height, bool everything);

    // Whether nothing needs drawing.
    bool Unchanged() const { return !whole_ && areas_.empty(); }
    // Whether the whole screen needs drawing.
    bool Whole() const { return whole_; }
    // Otherwise the rectangles to draw (SDL pixels), not overlapping each other.
    const std::vector<SDL_Rect>& Areas() const { return areas_; }

private:
    struct Call {
        uint64_t fingerprint = 0;
        SDL_Rect area{};
        bool wholeOnly = false;
        bool operator==(const Call& other) const;
    };
    void CompareCalls();
    void AddArea(SDL_Rect area);
    void MergeOverlapping();
    void MergeCheapestPair();
    // Grows the areas over the whole-only calls they cut; false when none was cut.
    bool TakeInCutCalls();

    std::vector<Call> calls_;
    std::vector<Call> lastCalls_;
    std::vector<SDL_Rect> areas_;
    int width_ = 0;
    int height_ = 0;
    bool whole_ = true;
};

}  // namespace engine
