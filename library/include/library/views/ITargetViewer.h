#pragma once

#include <typeindex>

#include "library/views/ViewTarget.h"

namespace library {

// A view bound to one model while it is shown.
class ITargetViewer {
public:
    virtual ~ITargetViewer() = default;
    virtual std::type_index TargetType() const = 0;
    virtual bool HideOnAwake() const = 0;
    virtual void Show(const ViewTarget& target) = 0;
    virtual void Hide() = 0;
};

}  // namespace library
