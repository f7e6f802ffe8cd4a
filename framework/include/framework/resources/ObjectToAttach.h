#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/resources/Material.h"

namespace framework {

// One place a loaded picture goes: a field of a component, or a material.
struct ObjectToAttach {
    engine::Ref<engine::Component> Component;
    // The component's picture field (see IPictureFields); sprite renderers and images take the
    // picture as their sprite whatever the name.
    std::string FieldName;
    // For a collection field: which elements receive the picture.
    std::vector<bool> PositionsInCollection;
    // Which sprite of the loaded picture to use.
    std::string SpriteName;
    std::shared_ptr<framework::Material> Material;
};

}  // namespace framework
