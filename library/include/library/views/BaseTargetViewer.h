#pragma once

#include <typeindex>

#include "library/views/ITargetViewer.h"
#include "library/views/Viewer.h"

namespace library {

// A view of one model of type TTarget. Subclasses subscribe to the model in
// Show (after calling the base, so Target is set) and unsubscribe in Hide
// (before calling the base, so Target is still set).
template <class TTarget>
class BaseTargetViewer : public Viewer, public ITargetViewer {
public:
    TTarget* Target = nullptr;

    std::type_index TargetType() const override { return typeid(TTarget); }
    bool HideOnAwake() const override { return hideOnAwake; }
    // A target of another type arrives as an empty one.
    void Show(const ViewTarget& target) override { Show(target.template Get<TTarget>()); }
    virtual void Show(TTarget* target) {
        Target = target;
        SetShown(true);
    }
    void Hide() override {
        Target = nullptr;
        SetShown(false);
    }
};

}  // namespace library
