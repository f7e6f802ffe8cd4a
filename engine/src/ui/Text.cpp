#include "engine/ui/Text.h"

#include <SDL.h>

#include <array>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "render/TextLayout.h"

namespace engine {
namespace {
// While a text is scaled by less than this either way, its picture is stretched instead of
// rendered again: animated texts would otherwise re-render every frame.
constexpr float kRerenderRatio = 1.25f;

bool AxisAligned(const glm::mat4& m) {
    return std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f && m[0][0] > 0.0f &&
           m[1][1] > 0.0f;
}
}  // namespace

void Text::Refresh(Renderer& renderer, float scale, float rectWidth) {
    if (pictureScale_ > 0.0f) {
        float ratio = scale / pictureScale_;
        if (ratio < kRerenderRatio && ratio > 1.0f / kRerenderRatio) scale = pictureScale_;
    }
    glm::vec2 anchor = AnchorFraction(alignment);
    Key key{static_cast<int>(std::lround(fontSize * scale)),
            wrap ? static_cast<int>(std::floor(rectWidth * scale)) : 0, anchor.x, lineSpacing};
    // Compared in place rather than copied into a key, so an unchanged text costs no allocation.
    if (key == key_ && text == renderedText_ && pictureScale_ == scale) return;
    key_ = key;
    renderedText_ = text;
    pictureScale_ = scale;
    ++renderCount_;
    TextLayout layout(renderer.Fonts(),
                      {key.pixelSize, std::max(0, key.wrapWidth), key.alignX, key.lineSpacing});
    picture_ = Texture::FromSurface(layout.Render(text), "text");
    renderedSize_ =
        picture_ ? glm::vec2(picture_->Width(), picture_->Height()) / scale : glm::vec2(0.0f);
}

void Text::Draw(Renderer& renderer, float alpha) {
    RectTransform* rect = GetRectTransform();
    if (!rect || fontSize <= 0) return;
    glm::vec4 tint = color;
    tint.a *= alpha;
    glm::mat4 toScreen = rect->LocalToWorldMatrix();
    float scale = glm::length(glm::vec3(toScreen[1]));
    if (scale <= 0.0f) return;
    glm::vec4 r = rect->Rect();
    Refresh(renderer, scale, r.z);
    if (!picture_ || tint.a <= 0.0f) return;

    glm::vec2 size = renderedSize_;
    glm::vec2 anchor = AnchorFraction(alignment);
    glm::vec2 low{r.x + (r.z - size.x) * anchor.x, r.y + (r.w - size.y) * anchor.y};
    auto at = [&](float x, float y) { return glm::vec2(toScreen * glm::vec4(x, y, 0.0f, 1.0f)); };
    std::array<glm::vec2, 4> corners{at(low.x, low.y), at(low.x, low.y + size.y),
                                     at(low.x + size.x, low.y + size.y), at(low.x + size.x, low.y)};
    if (AxisAligned(toScreen)) {
        // On whole pixels the glyphs are copied, not resampled: sharp edges.
        glm::vec2 shift = glm::round(corners[1]) - corners[1];
        for (auto& corner : corners) corner += shift;
    }
    renderer.DrawQuad(picture_.get(), corners, {0.0f, 0.0f, 1.0f, 1.0f}, tint);
}

}  // namespace engine
