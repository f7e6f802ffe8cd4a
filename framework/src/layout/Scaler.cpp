/*
 * Scales an object by comparing its container's size with SourceSize and applies the factor
 * equally to the three axes. Start runs Init, which caches the container's rect and size, and
 * calls Scale if both transforms were found. The static functions hold the calculation and leave
 * the division to Stretch.
 */
#include "framework/layout/Scaler.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "framework/layout/GraphicCoefficient.h"
#include "framework/layout/Stretch.h"

namespace framework {

void Scaler::Start() {
    Init();
    if (_cashedConteinerTransform && _cashedTransform) Scale();
}

void Scaler::Init() {
    _cashedTransform = GetTransform();
    engine::GameObject* container = Container.Get();
    auto* rect =
        container ? dynamic_cast<engine::RectTransform*>(container->GetTransform()) : nullptr;
    // Covers both a missing container and one whose transform is not a RectTransform; the cached
    // rect and size then keep their former values.
    if (!rect) {
        engine::Log::Warning("'{0}' has invalid 'Container' value", GetGameObject()->Name());
        return;
    }
    _cashedConteinerTransform = rect;
    _containerSize = rect->Size();
}

glm::vec3 Scaler::ScaledSize() {
    // A size of zero on both axes counts as not yet measured, so the container is read once more.
    // Any other cached size is reused, even if the container has changed since.
    if (_containerSize == glm::vec2(0.0f)) Init();
    float c = GetSmartScaleCoefficient(false, IsUniform, _containerSize, SourceSize, WorkareaSize);
    return {c, c, c};
}

void Scaler::Scale() {
    glm::vec3 scale = ScaledSize();
    // A factor below 0.1 is replaced by 1, so the object cannot shrink almost to nothing.
    GetTransform()->SetLocalScale(scale.x >= 0.1f ? scale : glm::vec3(1.0f));
}

void Scaler::SetDefaultScale() { GetTransform()->SetLocalScale(glm::vec3(1.0f)); }

float Scaler::GetSmartScaleCoefficient(bool isSmartScaler, bool isUniform,
                                       const glm::vec2& containerSize, const glm::vec2& sourceSize,
                                       const glm::vec2& workareaSize) {
    if (!isSmartScaler) return GetSimpleScaleCoefficient(false, containerSize, sourceSize);
    float g = GraphicCoefficient::GetCoefficient();
    glm::vec2 source = sourceSize * g;
    glm::vec2 workarea = workareaSize * g;
    glm::vec2 screen = Stretch::ScreenSize();
    bool sourceOverflows = source.x > screen.x && source.y > screen.y;
    bool workareaFits = workarea.x <= screen.x && workarea.y <= screen.y;
    // With g = 2 and a 1920 x 1080 screen, a 1200 x 800 source becomes 2400 x 1600 and overflows
    // on both axes, while a 900 x 500 work area becomes 1800 x 1000 and fits, so the result is 2.
    if (sourceOverflows && workareaFits) return g;
    return GetSimpleScaleCoefficient(isUniform, containerSize, sourceSize);
}

float Scaler::GetSimpleScaleCoefficient(bool isUniform, const glm::vec2& containerSize,
                                        const glm::vec2& sourceSize) {
    return isUniform ? Stretch::FindScaleCoefficientUniform(containerSize, sourceSize)
                     : Stretch::FindScaleCoefficientUniformToFill(containerSize, sourceSize);
}

}  // namespace framework
