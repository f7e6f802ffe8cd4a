#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A sprite stretched over its RectTransform, or a plain colour rectangle when it has no sprite.
// Filled images show only part of themselves (a progress bar, a clock wipe).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;      // 0..1
    bool fillClockwise = true;    // for Radial360
    bool preserveAspect = false;  // fit the sprite inside the rectangle without stretching it

    // Sizes the RectTransform to the sprite's size in pixels.
    void SetNativeSize();

    void Draw(Renderer& renderer, float alpha) override;
    // Where the whole sprite lands on the screen, in y-up screen pixels: bottom-left, top-left,
    // top-right, bottom-right (as an unfilled image draws it).
    std::array<glm::vec2, 4> DrawnCorners() const;

private:
    // The local rectangle the sprite covers (smaller than the RectTransform's when keeping aspect).
    glm::vec4 DrawnRect() const;
    void DrawLinearFill(Renderer& renderer, const glm::mat4& toScreen, glm::vec4 rect, glm::vec4 uv,
                        const glm::vec4& tint);
    void DrawRadialFill(Renderer& renderer, const glm::mat4& toScreen, const glm::vec4& rect,
                        const glm::vec4& uv, const glm::vec4& tint);

    // Reused by radial fills, so a running clock wipe allocates nothing.
    std::vector<glm::vec2> fanPoints_;
    std::vector<glm::vec2> fanUvs_;
    std::vector<int> fanIndices_;
};

}  // namespace engine
