#pragma once

#include <glm/glm.hpp>

#include "library/pointer/PointerActionEnum.h"

namespace library {

// One pointer in one frame's manipulation report: a finger (its id) or the mouse (id -1).
class Pointer {
public:
    static constexpr int MOUSE_ID = -1;

    Pointer(PointerActionEnum action, int id, const glm::vec3& position, const glm::vec2& delta)
        : _action(action), _id(id), _position(position), _delta(delta) {}

    int Id() const { return _id; }
    PointerActionEnum Action() const { return _action; }
    // Screen pixels, y up, z = 0.
    const glm::vec3& Position() const { return _position; }
    // Movement since the previous frame.
    const glm::vec2& Delta() const { return _delta; }

private:
    PointerActionEnum _action;
    int _id;
    glm::vec3 _position;
    glm::vec2 _delta;
};

}  // namespace library
