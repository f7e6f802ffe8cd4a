#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace framework {

// An invisible cover larger than any screen, kept as the last child of what it guards: while
// it is up no touch reaches anything under it. Pop-ups and the win window raise it as they
// appear, so the second tap of a child's double tap does not land on their buttons.
class TouchGuard {
public:
    static constexpr const char* ObjectName = "TouchGuard";

    // Covers `owner` for `seconds`; a routine for the owner's component to run. Stopped early
    // (the owner switched off), the cover comes down when the owner is shown again.
    static engine::Routine Cover(engine::Transform* owner, float seconds);
};

}  // namespace framework
