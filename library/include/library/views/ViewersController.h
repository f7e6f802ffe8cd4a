/*
 * Declares a scene component that keeps views in two maps keyed by type, one for views bound to a
 * model and one for plain views. Its private handlers take the same arguments as the events of
 * Displayer.
 */
#pragma once

#include <map>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "library/views/ITargetViewer.h"
#include "library/views/IViewer.h"
#include "library/views/IViewerTarget.h"

namespace library {

// Registers the views below it at creation and answers the broker's requests.
class ViewersController : public engine::MonoBehaviour {
public:
    // A map holds one view per key, so two views for the same model type cannot both be registered
    // here.
    std::map<std::type_index, engine::Ref<ITargetViewer>> targetViewers;
    std::map<std::type_index, engine::Ref<IViewer>> simlpeViewers;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDisplayTargetViewer(const ViewTarget& target, IViewerTarget* viewerTarget);
    void OnSomethingNeedToHide(std::type_index type);
    void OnDisplaySimpleViewer(std::type_index viewerType);
    void OnTargetHided(const ViewTarget& target);
};

}  // namespace library
