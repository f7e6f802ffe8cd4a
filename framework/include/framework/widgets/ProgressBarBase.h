#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "framework/widgets/ProgressItemBase.h"
#include "framework/widgets/ProgressSegmentBase.h"

namespace framework {

enum class ProgressBarLayout { TopOfScreen = 0, BottomOfScreen = 1 };

// A row of ItemsCount + 1 stars joined by ItemsCount segments. The first star, the start, is
// always lit; a progress between 0 and 1 fills the segments and, when their fill ends, lights
// the stars reached.
class ProgressBarBase : public engine::MonoBehaviour {
public:
    // Number of steps (segments); at least 1.
    int ItemsCount = 1;
    // The gap between stars as a share of a star's width.
    float XItemOffset = 0.4f;
    // Half of a segment's width as a share of a star's width.
    float XItemPadding = 0.32f;
    // Distance from the screen edge as a share of the screen height.
    float YScreenOffset = 0.02f;
    ProgressBarLayout Layout = ProgressBarLayout::TopOfScreen;
    engine::Prefab ProgressItemTemplate;
    engine::Prefab ProgressSegmentTemplate;
    std::vector<engine::Ref<ProgressItemBase>> ProgressItems;
    std::vector<engine::Ref<ProgressSegmentBase>> ProgressSegments;
    // The index of the last lit star.
    uint16_t ItemsAlreadyMarked = 0;
    // The parent of the stars and segments.
    engine::Ref<engine::Transform> Root;

    // Builds the bar from scratch: every segment empty, only the start star lit.
    virtual void DrawProgressItems();
    // Removes everything under Root.
    virtual void DestroyProgress();
    // From 0 (only the start star lit) to 1 (all lit). Stars beyond the new value go out at
    // once; newly reached ones light up when the segments have filled, with their animation
    // and sound when `animateNewItems`. Nothing happens before the bar is built or while it
    // is hidden.
    virtual void FillProgress(float progress, bool animateNewItems);
    // The same with the number of steps done.
    virtual void FillProgress(int markedItems, bool animateNewItems);

protected:
    virtual void LayoutItems() = 0;
    virtual void LayoutProgressBar() = 0;
    virtual void InitProgressSegment(ProgressSegmentBase& /*segment*/) {}
    virtual void InitProgressItem(ProgressItemBase& /*item*/) {}
    virtual void InitItems();

private:
    bool IsShown() const;
    void LightStars(int from, int to, bool animate) const;
};

}  // namespace framework
