#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Shows the children of its object only where the object's graphic is opaque, and faded where
// it is partly transparent: a round light spot over a picture lets the picture through only
// inside the spot. The graphic itself is drawn only with `showMaskGraphic`. It masks drawing,
// not hits. A mask below another mask draws its children unmasked (one mask at a time).
class AlphaMask : public Behaviour {
public:
    bool showMaskGraphic = false;
};

}  // namespace engine
