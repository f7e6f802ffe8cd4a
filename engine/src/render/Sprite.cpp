/*
 * Ties a pixel rectangle, a pivot and a scale to a shared texture, and converts the rectangle to
 * texture coordinates for drawing. The factories load bytes through Texture::FromBytes, then cover
 * the whole image with one sprite or cut one sprite per sheet frame. Sprites of one sheet share
 * ownership of its texture. A missing texture yields null or an empty list.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

// A scale that is zero, negative or NaN falls back to 100, because the renderer divides sprite
// sizes by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, const glm::vec4& rect, const glm::vec2& pivot,
               float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::WholeTexture(const std::shared_ptr<Texture>& texture,
                                             std::string name) {
    if (!texture) return nullptr;
    glm::vec4 rect{0.0f, 0.0f, static_cast<float>(texture->Width()),
                   static_cast<float>(texture->Height())};
    return std::make_shared<Sprite>(texture, rect, glm::vec2(0.5f), 100.0f, std::move(name));
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    return WholeTexture(Texture::FromBytes(std::move(bytes), name), name);
}

std::vector<std::shared_ptr<Sprite>> Sprite::FromFrames(
    const std::shared_ptr<Texture>& texture, const std::vector<SpriteSheet::Frame>& frames) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    if (!texture) return sprites;
    sprites.reserve(frames.size());
    for (const auto& frame : frames) {
        glm::vec4 rect{frame.x, frame.y, frame.width, frame.height};
        sprites.push_back(std::make_shared<Sprite>(texture, rect, frame.pivot, 100.0f, frame.name));
    }
    return sprites;
}

std::vector<std::shared_ptr<Sprite>> Sprite::SheetFromBytes(std::vector<uint8_t> bytes,
                                                            std::string_view description,
                                                            std::string name) {
    // The texture is loaded first because Parse checks the frames against its size.
    auto texture = Texture::FromBytes(std::move(bytes), name);
    if (!texture) return {};
    return FromFrames(texture,
                      SpriteSheet::Parse(description, texture->Width(), texture->Height(), name));
}

// Returns two opposite corners, not a corner and a size: {16, 0, 16, 32} on a 64x32 texture gives
// {0.25, 0, 0.5, 1}. The floor of 1 avoids a division by zero.
glm::vec4 Sprite::UvRect() const {
    float width = static_cast<float>(std::max(1, texture_ ? texture_->Width() : 1));
    float height = static_cast<float>(std::max(1, texture_ ? texture_->Height() : 1));
    return {rect_.x / width, rect_.y / height, (rect_.x + rect_.z) / width,
            (rect_.y + rect_.w) / height};
}

}  // namespace engine
