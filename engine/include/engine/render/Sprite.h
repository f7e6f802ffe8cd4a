#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteSheet.h"

namespace engine {

class Texture;

// A rectangle of a texture with a pivot: what images and sprite renderers draw.
class Sprite {
public:
    // `rect` is x, y, width, height in the texture's native pixels, y measured from the top of
    // the picture; `pivot` is a fraction of the rectangle, y up.
    Sprite(std::shared_ptr<Texture> texture, const glm::vec4& rect,
           const glm::vec2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           std::string name = {});

    // The whole picture as one sprite; nullptr (logged) when the bytes are no picture.
    static std::shared_ptr<Sprite> FromBytes(std::vector<uint8_t> bytes, std::string name);
    // Every sprite a sheet description names in the picture (see SpriteSheet).
    static std::vector<std::shared_ptr<Sprite>> SheetFromBytes(std::vector<uint8_t> bytes,
                                                               std::string_view description,
                                                               std::string name);
    static std::shared_ptr<Sprite> WholeTexture(const std::shared_ptr<Texture>& texture,
                                                std::string name);
    static std::vector<std::shared_ptr<Sprite>> FromFrames(
        const std::shared_ptr<Texture>& texture, const std::vector<SpriteSheet::Frame>& frames);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const glm::vec4& Rect() const { return rect_; }
    const glm::vec2& Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& Name() const { return name_; }
    // The rectangle's size in pixels.
    glm::vec2 NativeSize() const { return {rect_.z, rect_.w}; }
    // Texture coordinates of the rectangle: left, top, right, bottom (0..1, v down as stored).
    glm::vec4 UvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 rect_;
    glm::vec2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

}  // namespace engine
