#include "library/pointer/PointerManipulationReporter.h"

#include "engine/core/Log.h"

namespace library {

bool PointerManipulationReporter::IsPointInner(const glm::vec2& point) const {
    const engine::RectTransform* rect = _rect.Get();
    return rect && rect->ContainsWorldPoint(point);
}

void PointerManipulationReporter::Start() {
    _rect = GetComponent<engine::RectTransform>();
    // Without a rectangle no point is inside, so nothing is ever reported.
    if (!_rect) engine::Log::Error("Can not find drag and drop panel.");
}

}  // namespace library
