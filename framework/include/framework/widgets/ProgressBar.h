#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "framework/widgets/ProgressBarBase.h"

namespace framework {

// A progress bar centred on its Container, which it keeps at YScreenOffset from the top or
// the bottom of the screen.
class ProgressBar : public ProgressBarBase {
public:
    // Becomes Root when the bar is drawn.
    engine::Ref<engine::RectTransform> Container;

    void DrawProgressItems() override;
    // The container's anchor height, as a share of its parent's height.
    float GetYPosition() const;
    // The stars hang below the top line or stand on the bottom line.
    float GetItemYPosition(const ProgressItemBase& item) const;

protected:
    void LayoutItems() override;
    void LayoutProgressBar() override;
};

}  // namespace framework
