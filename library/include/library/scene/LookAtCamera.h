#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "library/scene/OptimizedBehaviour.h"

namespace library {

// Turns its object every frame so that its forward axis points at a camera.
class LookAtCamera : public OptimizedBehaviour {
public:
    // Empty at creation: the main camera.
    engine::Ref<engine::Camera> targetCamera;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace library
