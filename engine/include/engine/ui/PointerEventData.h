#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// The state of one pointer (the mouse or one finger) as handlers see it. The same
// object travels with the pointer from its press to its release.
class PointerEventData {
public:
    int pointerId = -1;             // mouse: -1; fingers: 0, 1, ...
    glm::vec2 position{0.0f};       // screen pixels, y up
    glm::vec2 pressPosition{0.0f};  // where this press began
    glm::vec2 delta{0.0f};          // movement since the previous event of this pointer
    Ref<GameObject> pointerPress;   // got the down; the click handler when nothing handles down
    Ref<GameObject> pointerDrag;    // receives this press's drag events, if any
    Ref<GameObject> pointerEnter;   // the front-most object under the pointer
    bool dragging = false;          // a drag has begun for this press
    int clickCount = 0;             // 2 for the second of two quick clicks on one object
    RaycastResult pointerCurrentRaycast;  // front-most hit at the current position
    RaycastResult pointerPressRaycast;    // front-most hit when the press began
};

}  // namespace engine
