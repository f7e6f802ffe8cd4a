#pragma once

#include <typeindex>

#include "engine/core/Event.h"
#include "library/scene/Singletone.h"
#include "library/views/IViewerTarget.h"
#include "library/views/ViewTarget.h"

namespace library {

// The view broker: game logic hands it a model or a view type, and every
// ViewersController in the loaded scenes shows or hides its matching view.
class Displayer : public Singletone<Displayer> {
public:
    engine::Event<const ViewTarget&, IViewerTarget*> DisplayTargetViewer;
    engine::Event<std::type_index> DisplayViewer;
    engine::Event<std::type_index> Hided;
    engine::Event<const ViewTarget&> TargetHided;

    // Shows the view of a model, looked up by the model's exact run-time type.
    template <class T>
    void Display(T* target) {
        DisplayTargetViewer.Raise(ViewTarget::Of(target), nullptr);
    }
    void DisplayViewerWithTarget(IViewerTarget* target) { DisplayTargetViewer.Raise({}, target); }
    // Shows a plain view by its type.
    void Display(std::type_index viewerType) { DisplayViewer.Raise(viewerType); }
    template <class TView>
    void DisplayView() {
        Display(std::type_index(typeid(TView)));
    }
    // Hides by type: a model type first, else a view type.
    void Hide(std::type_index type) { Hided.Raise(type); }
    template <class T>
    void Hide(T* target) {
        TargetHided.Raise(ViewTarget::Of(target));
    }
};

}  // namespace library
