#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace framework {

// Keeps a rectangle's bottom edge Offset units below the top of a bar under it, whatever
// height the bar has on this screen.
class ForceUpdateBottom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> CanvasRoot;
    // The rectangle whose bottom is adjusted.
    engine::Ref<engine::RectTransform> TargetRect;
    // The rectangle that sits below it.
    engine::Ref<engine::RectTransform> ThisRect;
    float Offset = 8.0f;

    void UpdateBottom();

protected:
    void OnEnable() override;
};

}  // namespace framework
