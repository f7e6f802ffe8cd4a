#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "library/pointer/PointerManipulationReporterBase.h"

namespace library {

// Reports the pointers inside its own object's rectangle, taken in overlay (screen pixel)
// coordinates.
class PointerManipulationReporter : public PointerManipulationReporterBase {
public:
    bool IsPointInner(const glm::vec2& point) const override;

protected:
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _rect;
};

}  // namespace library
