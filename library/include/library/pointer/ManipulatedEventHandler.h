#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "library/pointer/Pointer.h"

namespace library {

class PointerManipulationReporterBase;

// Raised by a reporter with itself and the pointers inside its area this frame.
using ManipulatedEventHandler =
    engine::Event<PointerManipulationReporterBase*, const std::vector<Pointer>&>;

}  // namespace library
