#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace framework {

// The bar between two neighbouring stars; it fills from left to right.
class ProgressSegmentBase : public engine::MonoBehaviour {
public:
    // The segment's index: how many stars stand before its left end, the start star aside.
    float CountMarketStarsBefore = 0.0f;

    virtual void SetEmpty() = 0;
    // Fills to the share of `progress` (counted in segments) that falls on this segment; when
    // the fill changes, `callback` runs once the fill has ended.
    virtual void FillProgress(float progress, std::function<void()> callback, bool animate) = 0;
    virtual void SetWidth(int width) = 0;
};

}  // namespace framework
