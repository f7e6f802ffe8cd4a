#pragma once

namespace library {

// A view shown and hidden by its own type (a window).
class IViewer {
public:
    virtual ~IViewer() = default;
    virtual bool HideOnAwake() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace library
