#pragma once

#include "library/views/IViewer.h"
#include "library/views/Viewer.h"

namespace library {

// A plain view, shown and hidden by its type.
class BaseViewer : public Viewer, public IViewer {
public:
    bool HideOnAwake() const override { return hideOnAwake; }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
};

}  // namespace library
