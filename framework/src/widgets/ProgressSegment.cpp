/*
 * Shows one stretch of the bar as two pictures, widening the marked one to cover as much of the
 * unmarked one as is filled. FillProgress turns the overall progress into a target width and runs
 * a storyboard that takes the marked picture there; SetWidth sets the full width those targets are
 * measured against.
 */
#include "framework/widgets/ProgressSegment.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "engine/scene/GameObject.h"
#include "framework/animation/VectorAnimation.h"

namespace framework {
namespace {

void SetImageWidth(engine::Image* image, float width) {
    if (image) image->GetRectTransform()->sizeDelta.x = width;
}

}  // namespace

float ProgressSegment::MarkedWidth() const {
    engine::Image* marked = Marked.Get();
    return marked ? marked->GetRectTransform()->sizeDelta.x : 0.0f;
}

void ProgressSegment::SetEmpty() { SetImageWidth(Marked.Get(), 0.0f); }

void ProgressSegment::SetWidth(int width) {
    SetImageWidth(Unmarked.Get(), static_cast<float>(width));
    if (engine::Image* marked = Marked.Get()) {
        engine::RectTransform* rect = marked->GetRectTransform();
        // Half the width to the left is the segment's left edge: a width of 80 puts the marked
        // picture at -40.
        rect->SetLocalPosition({-0.5f * static_cast<float>(width), rect->LocalPosition().y, 0.0f});
    }
}

void ProgressSegment::FillProgress(float progress, std::function<void()> callback, bool animate) {
    engine::Image* unmarked = Unmarked.Get();
    if (!unmarked || !Marked) return;
    // Progress counts over the whole bar. With CountMarketStarsBefore at 2, a progress of 2.5
    // gives 0.5, or 40 of an 80 wide segment; 1 clamps to 0 and 4 clamps to 1.
    const float fraction = std::clamp(progress - CountMarketStarsBefore, 0.0f, 1.0f);
    const float target = unmarked->GetRectTransform()->sizeDelta.x * fraction;
    const float present = MarkedWidth();
    // A fill still running towards an earlier target is dropped either way.
    if (Storyboard* previous = _storyboard.Get()) previous->Stop();
    _storyboard = nullptr;
    // Already at the target, so no storyboard is made and the callback is not called.
    if (std::abs(present - target) < 0.001f) return;

    auto width = std::make_shared<DoubleAnimation>();
    width->From = present;
    width->To = target;
    // A fill without animation takes the same path with a zero duration, so the callback still
    // hangs on the storyboard's completion.
    width->Duration = std::chrono::duration<double>(animate ? FillSeconds : 0.0);
    engine::Ref<engine::Image> marked = Marked;
    width->Tick.Subscribe([marked](float value) { SetImageWidth(marked.Get(), value); });

    auto* storyboard = GetGameObject()->AddComponent<Storyboard>();
    storyboard->Children = {width};
    if (callback) {
        storyboard->Completed.Subscribe([callback](Storyboard*) { callback(); });
    }
    _storyboard = storyboard;
    storyboard->Begin();
}

}  // namespace framework
