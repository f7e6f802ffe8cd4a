#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/animation/Storyboard.h"
#include "framework/widgets/ProgressSegmentBase.h"

namespace framework {

// A segment drawn as the whole bar (Unmarked) with its filled part (Marked, pivot on its
// left edge) growing over it to the right in half a second.
class ProgressSegment : public ProgressSegmentBase {
public:
    static constexpr float FillSeconds = 0.5f;

    engine::Ref<engine::Image> Marked;
    engine::Ref<engine::Image> Unmarked;

    void SetEmpty() override;
    void FillProgress(float progress, std::function<void()> callback, bool animate) override;
    void SetWidth(int width) override;
    // The filled part's width.
    float MarkedWidth() const;

private:
    engine::Ref<Storyboard> _storyboard;
};

}  // namespace framework
