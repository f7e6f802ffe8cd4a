#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace framework {

class StripItemBase;

struct DragEventArgs {
    glm::vec3 DeltaPosition{0.0f};
};

struct PressEventArgs {
    bool IsDown = false;
};

// One item of a scrolling strip: it reports the drags and presses on it to its StripManager.
class StripItemBase : public engine::MonoBehaviour {
public:
    engine::Event<StripItemBase*, DragEventArgs> DragEvent;
    engine::Event<StripItemBase*, PressEventArgs> PressEvent;

    // The item's width in the strip's units.
    virtual float Width() const = 0;
    virtual void OnDragEvent(const glm::vec3& deltaPosition);
    virtual void OnPressEvent(bool isDown);
    virtual void OnDrag(const glm::vec2& delta);
    virtual void OnPress(bool isDown);
};

}  // namespace framework
