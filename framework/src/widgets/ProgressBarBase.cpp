/*
 * Builds a bar of ItemsCount segments and one more item than that under Root, then shows progress
 * by filling segments and lighting items. DrawProgressItems has to run before FillProgress, which
 * does nothing while there are no items. ItemsAlreadyMarked carries the lit count from one fill to
 * the next, so that only items beyond it are animated; drawing anew resets it.
 */
#include "framework/widgets/ProgressBarBase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "library/scene/SceneObjectExtendetMethods.h"

namespace framework {
namespace {

template <class T>
T* AddCopy(engine::Transform* root, const engine::Prefab& prefab) {
    T* copy = library::SceneObjectExtendetMethods::AddChildByComponent<T>(root->GetGameObject(),
                                                                          prefab, false);
    if (copy) copy->GetTransform()->SetLocalScale(glm::vec3(1.0f));
    return copy;
}

}  // namespace

void ProgressBarBase::DrawProgressItems() {
    DestroyProgress();
    if (ItemsCount <= 0) {
        engine::Log::Error("ProgressBar: incorrect ItemsCount ({0})", GetGameObject()->Name());
        return;
    }
    if (!Root) {
        engine::Log::Error("ProgressBar: no root to draw in ({0})", GetGameObject()->Name());
        return;
    }
    InitItems();
    LayoutItems();
    LayoutProgressBar();
    ItemsAlreadyMarked = 0;
}

void ProgressBarBase::DestroyProgress() {
    // The references are dropped before the objects they point to are removed.
    ProgressItems.clear();
    ProgressSegments.clear();
    if (engine::Transform* root = Root.Get()) {
        library::SceneObjectExtendetMethods::RemoveAllChild(root->GetGameObject());
    }
}

void ProgressBarBase::InitItems() {
    ProgressItems.clear();
    ProgressSegments.clear();
    engine::Transform* root = Root.Get();
    for (int i = 0; i < ItemsCount; ++i) {
        auto* segment = AddCopy<ProgressSegmentBase>(root, ProgressSegmentTemplate);
        if (!segment) continue;
        InitProgressSegment(*segment);
        segment->CountMarketStarsBefore = static_cast<float>(i);
        segment->SetEmpty();
        ProgressSegments.emplace_back(segment);
    }
    // Runs to ItemsCount inclusive, since every segment needs an item at both ends.
    for (int j = 0; j <= ItemsCount; ++j) {
        auto* item = AddCopy<ProgressItemBase>(root, ProgressItemTemplate);
        if (!item) continue;
        item->SetIsFirst(j == 0);
        item->SetIsLast(j == ItemsCount);
        InitProgressItem(*item);
        item->SetEmpty();
        ProgressItems.emplace_back(item);
    }
}

bool ProgressBarBase::IsShown() const {
    return GetGameObject()->ActiveInHierarchy() && Root &&
           Root->GetGameObject()->ActiveInHierarchy();
}

void ProgressBarBase::FillProgress(float progress, bool animateNewItems) {
    if (ProgressItems.empty() || !IsShown()) return;
    // Outside 0 to 1 (or not a number) the stars to light would run past the row.
    progress = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // Item 0 marks the start, so the last index is also the number of steps. With 5 items and a
    // progress of 0.6, floor(4 * 0.6) is 2, and items 0 to 2 end up lit.
    const int lastStar = static_cast<int>(ProgressItems.size()) - 1;
    const int itemsToMark =
        std::min(lastStar, static_cast<int>(std::floor(static_cast<float>(lastStar) * progress)));
    const int alreadyMarked = std::min<int>(ItemsAlreadyMarked, lastStar);

    // This must come before the loop below: when progress has fallen, the loop empties the items
    // above the new mark that were just set again.
    LightStars(0, alreadyMarked, false);
    for (int i = itemsToMark + 1; i <= lastStar; ++i) {
        if (ProgressItemBase* item = ProgressItems[i].Get()) item->SetEmpty();
    }

    // Every segment whose fill changes reports its end; the new stars light (and chime) at
    // the first report only.
    auto lit = std::make_shared<bool>(false);
    // The callback can outlive the bar, so it holds a reference it can test instead of a bare
    // pointer.
    engine::Ref<ProgressBarBase> self(this);
    auto callback = [self, lit, alreadyMarked, itemsToMark, animateNewItems] {
        ProgressBarBase* bar = self.Get();
        if (!bar || *lit) return;
        *lit = true;
        // If progress has not grown, the first index is above the last and nothing lights.
        bar->LightStars(alreadyMarked + 1, itemsToMark, animateNewItems);
    };
    // Progress in units of segments: 4 segments at 0.6 give 2.4.
    const float segmentsProgress = static_cast<float>(ItemsCount) * progress;
    for (const auto& segment : ProgressSegments) {
        if (segment) segment->FillProgress(segmentsProgress, callback, animateNewItems);
    }
    // Updated without waiting for the callback, which works with the earlier count it has
    // captured.
    ItemsAlreadyMarked = static_cast<uint16_t>(itemsToMark);
}

// Turns a count into a fraction of the bar: 2 of 4 gives 0.5.
void ProgressBarBase::FillProgress(int markedItems, bool animateNewItems) {
    FillProgress(static_cast<float>(markedItems) / static_cast<float>(ItemsCount), animateNewItems);
}

// Both ends are included, and indexes past the row are cut off.
void ProgressBarBase::LightStars(int from, int to, bool animate) const {
    for (int i = from; i <= to && i < static_cast<int>(ProgressItems.size()); ++i) {
        ProgressItemBase* item = ProgressItems[i].Get();
        if (!item) continue;
        if (animate) {
            item->AnimateFill();
        } else {
            item->SetFill();
        }
    }
}

}  // namespace framework
