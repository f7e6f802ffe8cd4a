/*
 * Draws a sprite, or a plain tinted quad without one, whole or partly filled. Draw fits the
 * picture into its rectangle, then picks a full quad, a cut quad for a linear fill or a triangle
 * fan for a radial one. Positions stay in local space until the LocalToWorldMatrix turns them into
 * screen points. The fan is built in member buffers that each radial draw clears and refills.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Takes a rectangle as x, y, width, height. The corners run from low x and low y, up the low-x
// side and back down the other; the order must match what DrawQuad pairs with the texture.
std::array<glm::vec2, 4> ScreenCorners(const glm::vec4& r, const glm::mat4& toScreen) {
    auto at = [&](float x, float y) { return glm::vec2(toScreen * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.w), at(r.x + r.z, r.y + r.w), at(r.x + r.z, r.y)};
}

// A point on the edge of the square [-1, 1]² in the direction of `degrees`.
glm::vec2 SquareEdge(float degrees) {
    glm::vec2 direction(std::cos(degrees * kPi / 180.0f), std::sin(degrees * kPi / 180.0f));
    // Dividing by the larger component stretches the unit direction to the edge: 45° gives (1, 1),
    // a corner. Sine and cosine are never both zero, so the divisor is positive.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}
}  // namespace

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (rect && sprite) rect->SetSize(sprite->NativeSize());
}

// The result is x, y, width, height in local space. It needs a RectTransform, which Draw checks
// beforehand.
glm::vec4 Image::DrawnRect() const {
    glm::vec4 r = GetRectTransform()->Rect();
    if (!preserveAspect || !sprite) return r;
    glm::vec2 native = sprite->NativeSize();
    if (native.x <= 0.0f || native.y <= 0.0f || r.z <= 0.0f || r.w <= 0.0f) return r;
    // The smaller ratio makes both sides fit: a 200 by 100 sprite in a 100 by 100 rectangle gets
    // scale 0.5 and is drawn 100 by 50. With pivot.y 0.5 it then sits 25 above the lower edge.
    float scale = std::min(r.z / native.x, r.w / native.y);
    glm::vec2 size = native * scale;
    // Centred on the pivot's share of the free space, as the rectangle itself is.
    glm::vec2 pivot = GetRectTransform()->pivot;
    return {r.x + (r.z - size.x) * pivot.x, r.y + (r.w - size.y) * pivot.y, size.x, size.y};
}

std::array<glm::vec2, 4> Image::DrawnCorners() const {
    return ScreenCorners(DrawnRect(), GetTransform()->LocalToWorldMatrix());
}

void Image::Draw(Renderer& renderer, float alpha) {
    if (!GetRectTransform()) return;
    glm::vec4 tint = color;
    tint.a *= alpha;
    if (tint.a <= 0.0f) return;
    glm::mat4 toScreen = GetTransform()->LocalToWorldMatrix();
    glm::vec4 rect = DrawnRect();
    glm::vec4 uv = sprite ? sprite->UvRect() : glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
    // A full fill of either method is the whole quad, so the fill code below only runs for amounts
    // between 0 and 1.
    if (type == Type::Simple || fillAmount >= 1.0f) {
        Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
        renderer.DrawQuad(texture, DrawnCorners(), uv, tint);
    } else if (fillAmount <= 0.0f) {
        return;
    } else if (fillMethod == FillMethod::Radial360) {
        DrawRadialFill(renderer, toScreen, rect, uv, tint);
    } else {
        DrawLinearFill(renderer, toScreen, rect, uv, tint);
    }
}

void Image::DrawLinearFill(Renderer& renderer, const glm::mat4& toScreen, glm::vec4 rect,
                           glm::vec4 uv, const glm::vec4& tint) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    bool fromEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        float cut = rect.z * amount;
        // The texture is cut by the same share as the rectangle, so the picture is revealed rather
        // than squeezed. For width 200 and amount 0.25, a fill from the end starts 150 further
        // right, and a uv range of 0 to 1 becomes 0.75 to 1.
        float uvCut = (uv.z - uv.x) * amount;
        if (fromEnd) {
            rect.x += rect.z - cut;
            uv.x = uv.z - uvCut;
        } else {
            uv.z = uv.x + uvCut;
        }
        rect.z = cut;
    } else {
        // Texture rows run downwards: the bottom of the picture is uv.w.
        float cut = rect.w * amount;
        float uvCut = (uv.w - uv.y) * amount;
        if (fromEnd) {
            rect.y += rect.w - cut;
            uv.w = uv.y + uvCut;
        } else {
            uv.y = uv.w - uvCut;
        }
        rect.w = cut;
    }
    Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    renderer.DrawQuad(texture, ScreenCorners(rect, toScreen), uv, tint);
}

void Image::DrawRadialFill(Renderer& renderer, const glm::mat4& toScreen, const glm::vec4& rect,
                           const glm::vec4& uv, const glm::vec4& tint) {
    // Indexed by fillOrigin: bottom, right, top, left, as angles counted anticlockwise from the
    // right.
    static constexpr float kOriginDegrees[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = kOriginDegrees[std::clamp(fillOrigin, 0, 3)];
    float sweep = 360.0f * std::clamp(fillAmount, 0.0f, 1.0f);
    float direction = fillClockwise ? -1.0f : 1.0f;

    // The fan's rim in the square [-1, 1]²: where the sweep starts, every corner it passes, where
    // it ends. Corners lie at 45° + k·90°.
    fanPoints_.clear();
    fanPoints_.push_back({0.0f, 0.0f});
    fanPoints_.push_back(SquareEdge(start));
    // Degrees from the start to the first corner in the sweep's direction. Adding 720 keeps the
    // fmod argument positive; each origin above gives 45.
    float passed = std::fmod(direction * (45.0f - start) + 720.0f, 90.0f);
    if (passed <= 0.0f) passed += 90.0f;
    // The strict comparison leaves a corner lying exactly at the end to the push after the loop,
    // so it is not added twice.
    for (; passed < sweep; passed += 90.0f)
        fanPoints_.push_back(SquareEdge(start + direction * passed));
    fanPoints_.push_back(SquareEdge(start + direction * sweep));

    fanUvs_.clear();
    fanIndices_.clear();
    // Each point is overwritten with its screen position, so its uv must be taken from the
    // square's coordinates first.
    for (auto& point : fanPoints_) {
        glm::vec2 fraction = (point + 1.0f) * 0.5f;
        fanUvs_.push_back({uv.x + (uv.z - uv.x) * fraction.x, uv.w + (uv.y - uv.w) * fraction.y});
        glm::vec2 local{rect.x + rect.z * fraction.x, rect.y + rect.w * fraction.y};
        point = glm::vec2(toScreen * glm::vec4(local, 0.0f, 1.0f));
    }
    // Point 0 is the centre. Half a turn has five points, giving the triangles (0, 1, 2), (0, 2,
    // 3) and (0, 3, 4).
    for (int i = 1; i + 1 < static_cast<int>(fanPoints_.size()); ++i) {
        fanIndices_.insert(fanIndices_.end(), {0, i, i + 1});
    }
    Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    // Measured on the whole rectangle, so the scale does not change with the fill amount.
    float scale =
        sprite ? Renderer::DrawnScale(ScreenCorners(rect, toScreen), sprite->NativeSize()) : 1.0f;
    renderer.DrawTriangles(texture, scale, fanPoints_, fanUvs_, fanIndices_, tint);
}

}  // namespace engine
