#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
class RectTransform;
}

namespace framework {

// Scales its object so that content of a design size fills the rectangle of Container.
class Scaler : public engine::MonoBehaviour {
public:
    // The object whose rectangle is the space to fill.
    engine::Ref<engine::GameObject> Container;
    bool IsSmartScaler = false;
    bool IsUniform = false;
    // The content's design size.
    glm::vec2 SourceSize{0.0f};
    // The part of the content that must stay visible.
    glm::vec2 WorkareaSize{0.0f};

    // Takes the container's rectangle and its size, and this object's transform.
    void Init();
    // The uniform scale Scale() applies. It always covers the container (the larger ratio),
    // whatever IsSmartScaler and IsUniform hold.
    glm::vec3 ScaledSize();
    // Applies ScaledSize(), or scale 1 when it is below 0.1.
    void Scale();
    void SetDefaultScale();

    // Smart: the graphics coefficient itself when the content at that coefficient is larger than
    // the screen while its work area still fits; otherwise, and when not smart, the simple
    // coefficient (not smart always covers).
    static float GetSmartScaleCoefficient(bool isSmartScaler, bool isUniform,
                                          const glm::vec2& containerSize,
                                          const glm::vec2& sourceSize,
                                          const glm::vec2& workareaSize);
    // Uniform: fit inside the container; otherwise cover it.
    static float GetSimpleScaleCoefficient(bool isUniform, const glm::vec2& containerSize,
                                           const glm::vec2& sourceSize);

protected:
    void Start() override;

private:
    glm::vec2 _containerSize{0.0f};
    engine::Ref<engine::RectTransform> _cashedConteinerTransform;
    engine::Ref<engine::Transform> _cashedTransform;
};

}  // namespace framework
