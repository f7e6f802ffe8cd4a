#pragma once

#include "library/views/ViewTarget.h"

namespace library {

// A model that chooses the key its view is registered under.
class IViewerTarget {
public:
    virtual ~IViewerTarget() = default;
    // The object handed to the view, keyed by the type its view is registered for.
    virtual ViewTarget Target() = 0;
};

}  // namespace library
