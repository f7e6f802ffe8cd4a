#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "library/pointer/ManipulatedEventHandler.h"
#include "library/pointer/Pointer.h"
#include "library/pointer/PointerTracker.h"

namespace library {

// Reports, every frame, the pointers inside an area as one list: the touches inside it, or,
// when no touch is inside, the left mouse button. After the last pointer has gone it sends
// one empty list, then stays quiet until a pointer is inside again.
class PointerManipulationReporterBase : public engine::MonoBehaviour {
public:
    ManipulatedEventHandler Manipulated;

    // Whether a screen point (pixels, y up) lies inside the area.
    virtual bool IsPointInner(const glm::vec2& point) const = 0;

protected:
    virtual void OnManipulated(const std::vector<Pointer>& args);

    void OnEnable() override;
    void Update() override;
    void RaiseEvent();

private:
    std::vector<Pointer> TouchList() const;
    std::vector<Pointer> MouseList();

    bool _wasLMBDown = false;
    bool _pointsCountEqualZero = true;
    glm::vec3 _lastMousePosition{0.0f};
    PointerTracker tracker_;
};

}  // namespace library
