/*
 * Compares this frame's drawing calls with the last frame's and turns the differences into a few
 * rectangles or a whole-screen flag. A frame runs BeginFrame, AddCall for its calls in drawing
 * order, then EndFrame, which computes the result and keeps the calls as the next frame's
 * reference.
 */
#include "render/DamageTracker.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
int64_t AreaOf(const SDL_Rect& rect) { return static_cast<int64_t>(rect.w) * rect.h; }

SDL_Rect UnionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// A merged rectangle is accepted when it draws little more than its parts would.
bool WorthMerging(const SDL_Rect& a, const SDL_Rect& b) {
    // Two 10x10 squares in a row with a gap of 5 have a union of 250, just within 200 * 5 / 4; a
    // gap of 6 gives 260 and they stay apart.
    return SDL_HasIntersection(&a, &b) == SDL_TRUE ||
           AreaOf(UnionOf(a, b)) <= (AreaOf(a) + AreaOf(b)) * 5 / 4;
}
}  // namespace

bool DamageTracker::Call::operator==(const Call& other) const {
    return fingerprint == other.fingerprint && area.x == other.area.x && area.y == other.area.y &&
           area.w == other.area.w && area.h == other.area.h;
}

void DamageTracker::BeginFrame() { calls_.clear(); }

void DamageTracker::AddCall(uint64_t fingerprint, const SDL_Rect& area, bool wholeOnly) {
    calls_.push_back({fingerprint, area, wholeOnly});
}

void DamageTracker::EndFrame(int width, int height, bool everything) {
    areas_.clear();
    whole_ = everything || width != width_ || height != height_;
    // The size is stored before comparing because AddArea clips to it.
    width_ = width;
    height_ = height;
    if (!whole_) {
        CompareCalls();
        // Merging can make an area cut another whole-only call, and growing over a call can make
        // areas meet, so the two steps alternate until nothing grows.
        MergeOverlapping();
        while (TakeInCutCalls()) MergeOverlapping();
        int64_t drawn = 0;
        for (const SDL_Rect& area : areas_) drawn += AreaOf(area);
        // Most of the screen is drawn faster in one go.
        whole_ = drawn * 10 > static_cast<int64_t>(width) * height * 7;
    }
    if (whole_) areas_.clear();
    // Done for whole-screen frames too, so the next frame has calls to compare with.
    lastCalls_.swap(calls_);
}

void DamageTracker::CompareCalls() {
    const size_t before = lastCalls_.size(), now = calls_.size();
    if (before == now) {
        // Call by call: only the pairs that differ.
        for (size_t i = 0; i < now; ++i) {
            if (calls_[i] == lastCalls_[i]) continue;
            AddArea(lastCalls_[i].area);
            AddArea(calls_[i].area);
        }
        return;
    }
    // Calls came or went: what lies between the common start and the common end.
    size_t first = 0;
    while (first < before && first < now && calls_[first] == lastCalls_[first]) ++first;
    size_t last = 0;
    // The bounds stop the common end from reusing calls already counted in the common start. Going
    // from A A to A, first is 1 and last stays 0, so the removed A is still found.
    while (last < before - first && last < now - first &&
           calls_[now - 1 - last] == lastCalls_[before - 1 - last]) {
        ++last;
    }
    // From A B C to A X B C, first is 1 and last is 2: no old call is added, and X is the only new
    // one.
    for (size_t i = first; i < before - last; ++i) AddArea(lastCalls_[i].area);
    for (size_t i = first; i < now - last; ++i) AddArea(calls_[i].area);
}

void DamageTracker::AddArea(SDL_Rect area) {
    const SDL_Rect screen{0, 0, width_, height_};
    // This also drops empty areas, since SDL reports no intersection for them.
    if (SDL_IntersectRect(&area, &screen, &area) != SDL_TRUE) return;
    for (SDL_Rect& existing : areas_) {
        if (WorthMerging(existing, area)) {
            // The grown rectangle may now reach others in the list; MergeOverlapping settles that
            // later.
            existing = UnionOf(existing, area);
            return;
        }
    }
    areas_.push_back(area);
    if (areas_.size() > kMaxAreas) MergeCheapestPair();
}

bool DamageTracker::TakeInCutCalls() {
    bool grown = false;
    for (const Call& call : calls_) {
        if (!call.wholeOnly || call.area.w <= 0 || call.area.h <= 0) continue;
        for (SDL_Rect& area : areas_) {
            SDL_Rect both = UnionOf(area, call.area);
            // A call is cut when the area overlaps it without containing it; if the union equals
            // the area, the call is already inside.
            bool cut =
                SDL_HasIntersection(&area, &call.area) == SDL_TRUE && !SDL_RectEquals(&both, &area);
            if (!cut) continue;
            area = both;
            grown = true;
        }
    }
    return grown;
}

void DamageTracker::MergeOverlapping() {
    // A merge can make a rectangle reach others: repeat until none overlap.
    bool merged = true;
    while (merged) {
        merged = false;
        // Erasing shifts the indices, so both loops stop after a merge and the search restarts. It
        // ends because a merge removes one rectangle.
        for (size_t i = 0; i < areas_.size() && !merged; ++i) {
            for (size_t j = i + 1; j < areas_.size() && !merged; ++j) {
                if (!WorthMerging(areas_[i], areas_[j])) continue;
                areas_[i] = UnionOf(areas_[i], areas_[j]);
                areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

void DamageTracker::MergeCheapestPair() {
    // Needs at least two rectangles, which the caller's kMaxAreas check ensures.
    size_t bestI = 0, bestJ = 1;
    int64_t bestGrowth = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < areas_.size(); ++i) {
        for (size_t j = i + 1; j < areas_.size(); ++j) {
            // The extra pixels a merge would draw; negative when the two overlap by more than the
            // union wastes.
            int64_t growth =
                AreaOf(UnionOf(areas_[i], areas_[j])) - AreaOf(areas_[i]) - AreaOf(areas_[j]);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestI = i;
                bestJ = j;
            }
        }
    }
    areas_[bestI] = UnionOf(areas_[bestI], areas_[bestJ]);
    // bestJ is always above bestI, so erasing it leaves the merged rectangle in place.
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

}  // namespace engine
