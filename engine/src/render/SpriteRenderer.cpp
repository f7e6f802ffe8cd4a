/*
 * Places a sprite as a quad: its size is scaled to units around the pivot, the four corners go
 * through a matrix, and Draw passes them on with texture coordinates and colour. WorldCorners and
 * Draw use the same helper, so they agree on corner order.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
std::array<glm::vec3, 4> Corners(const glm::vec4& r, const glm::mat4& toSpace) {
    auto at = [&](float x, float y) { return glm::vec3(toSpace * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.x, r.y), at(r.x, r.y + r.w), at(r.x + r.z, r.y + r.w), at(r.x + r.z, r.y)};
}
}  // namespace

// A native size of 200x100 at 100 pixels per unit with pivot (0.5, 0.5) gives {-1, -0.5, 2, 1}:
// the pivot sits on the local origin.
glm::vec4 SpriteRenderer::LocalRect() const {
    if (!sprite) return {0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 size = sprite->NativeSize() / sprite->PixelsPerUnit();
    glm::vec2 pivot = sprite->Pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<glm::vec3, 4> SpriteRenderer::WorldCorners() const {
    return Corners(LocalRect(), GetTransform()->LocalToWorldMatrix());
}

void SpriteRenderer::Draw(Renderer& renderer, const glm::mat4& worldToScreen) {
    if (!sprite) return;
    auto corners = Corners(LocalRect(), worldToScreen * GetTransform()->LocalToWorldMatrix());
    std::array<glm::vec2, 4> screen{glm::vec2(corners[0]), glm::vec2(corners[1]),
                                    glm::vec2(corners[2]), glm::vec2(corners[3])};
    glm::vec4 uv = sprite->UvRect();
    // Swapping texture edges mirrors the image while the corners stay put, so a flip does not move
    // the quad.
    if (flipX) std::swap(uv.x, uv.z);
    if (flipY) std::swap(uv.y, uv.w);
    renderer.DrawQuad(sprite->GetTexture().get(), screen, uv, color);
}

}  // namespace engine
