/*
 * Sets up small UI scenes and checks the pixels they produce. MakeCanvas, PlaceRect and MakeImage
 * build the objects, DrawFrame advances the engine by one frame and captures it, and EXPECT_PIXEL
 * compares one pixel with a wanted colour. Placement counts y upwards from the parent's bottom
 * edge, while pixel reads count rows down from the top, so a test has to convert between the two.
 * Captured frames and PNG files both become an engine::Frame, so the same macro checks either.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "testkit/TestEngine.h"

// Helpers for tests that draw headless and read the pixels back.
namespace rendertest {

// Channels run from 0 to 255 but are held as int, so they stream as numbers, where uint8_t would
// print as characters.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

inline const glm::vec4 kRed{1, 0, 0, 1};
inline const glm::vec4 kGreen{0, 1, 0, 1};
inline const glm::vec4 kBlue{0, 0, 1, 1};
inline const glm::vec4 kYellow{1, 1, 0, 1};

inline engine::EngineConfig Screen(int width, int height, std::string assetsDir = {}) {
    engine::EngineConfig config;
    config.width = width;
    config.height = height;
    // An empty argument leaves the default of EngineConfig in place instead of overwriting it with
    // an empty path.
    if (!assetsDir.empty()) config.assetsDir = assetsDir;
    return config;
}

// The fixtures' own store: tests/data/render/Resources.
inline std::string FixtureAssets() { return std::string(COUNT_ALONG_TEST_DATA_DIR) + "/render"; }

// A pixel of an RGBA32 frame; rows count from the top, as in the PNG.
inline Rgba PixelAt(const engine::Frame& frame, int x, int rowFromTop) {
    // Checked before frame.Pixel is called. A pixel outside the frame records a failure and yields
    // zeros, so the test goes on.
    bool inside = x >= 0 && x < frame.width && rowFromTop >= 0 && rowFromTop < frame.height;
    EXPECT_TRUE(inside) << "pixel " << x << "," << rowFromTop << " is outside the frame";
    if (!inside) return {};
    const uint8_t* p = frame.Pixel(x, rowFromTop);
    return {p[0], p[1], p[2], p[3]};
}

// Adding 0.5 rounds to nearest, so 0.5 becomes 128. Nothing is clamped: channels have to be 0..1,
// since 2.0 would give 510, which PaintedTexture would narrow to 254.
inline Rgba ToRgba(const glm::vec4& c) {
    return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f),
            int(c.a * 255 + 0.5f)};
}

// Alpha is not compared. The tolerance is inclusive for each channel: 252 matches 255, 251 does
// not.
inline bool Near(const Rgba& a, const Rgba& b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(const Rgba& c) {
    std::ostringstream out;
    out << '(' << c.r << ',' << c.g << ',' << c.b << ')';
    return out.str();
}

// A PNG read back as RGBA32.
inline engine::Frame LoadPng(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    // Gives the bytes in R, G, B, A order whatever pixel format the PNG was loaded in.
    SDL_Surface* converted =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    // SDL ignores a null surface here, so a failed load falls through to the empty frame below.
    SDL_FreeSurface(loaded);
    if (!converted) return {};
    engine::Frame frame{converted->w, converted->h, {}};
    // Rows are copied one at a time because pitch may be larger than w * 4; the frame's own rows
    // are packed without padding.
    for (int row = 0; row < converted->h; ++row) {
        const auto* pixels =
            static_cast<const uint8_t*>(converted->pixels) + row * converted->pitch;
        frame.rgba.insert(frame.rgba.end(), pixels, pixels + converted->w * 4);
    }
    SDL_FreeSurface(converted);
    return frame;
}

// Runs one frame and reads it back.
inline engine::Frame DrawFrame(testkit::TestEngine& engine) {
    // The frame has to run before the capture, so that changes made by the test since the last one
    // are in the picture.
    engine.Frames(1);
    return engine::Renderer::Current()->CaptureFrame();
}

// Expects the colour at a pixel (rows from the top).
#define EXPECT_PIXEL(frame, x, row, colour)                                          \
    do {                                                                             \
        rendertest::Rgba actual_ = rendertest::PixelAt((frame), (x), (row));         \
        rendertest::Rgba wanted_ = rendertest::ToRgba(colour);                       \
        EXPECT_TRUE(rendertest::Near(actual_, wanted_))                              \
            << "at " << (x) << "," << (row) << ": " << rendertest::Describe(actual_) \
            << " instead of " << rendertest::Describe(wanted_);                      \
    } while (0)

inline engine::GameObject* MakeCanvas(int sortingOrder = 0) {
    engine::GameObject* object = engine::GameObject::CreateUI("Canvas");
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

// Places a rectangle by its bottom-left corner relative to the bottom-left of the parent.
inline engine::RectTransform* PlaceRect(engine::GameObject* object, const glm::vec2& position,
                                        const glm::vec2& size) {
    // The object must come from CreateUI, so that its transform is a RectTransform.
    auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
    // With both anchors on one point, sizeDelta is the size itself; with the pivot in the corner,
    // anchoredPosition is where that corner goes.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->pivot = {0.0f, 0.0f};
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// Without a sprite the rectangle is filled with the plain colour. Tests that assign a sprite pass
// white, which leaves the texture's colours as they are.
inline engine::Image* MakeImage(engine::GameObject* parent, const glm::vec2& position,
                                const glm::vec2& size, const glm::vec4& colour,
                                const std::string& name = "Image") {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent->GetTransform());
    PlaceRect(object, position, size);
    auto* image = object->AddComponent<engine::Image>();
    image->color = colour;
    return image;
}

// A texture painted pixel by pixel; `paint(x, rowFromTop)` gives the colour.
inline std::shared_ptr<engine::Texture> PaintedTexture(
    int width, int height, const std::function<glm::vec4(int, int)>& paint) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(width) * height * 4);
    // The top row goes first, which is the row order the texture expects.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba c = ToRgba(paint(x, y));
            rgba.insert(rgba.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a)});
        }
    }
    return engine::Texture::FromPixels(width, height, rgba, "painted");
}

// Red top-left, green top-right, blue bottom-left, yellow bottom-right (as the picture stands).
inline std::shared_ptr<engine::Texture> QuadrantTexture(int size = 64) {
    return PaintedTexture(size, size, [size](int x, int y) {
        // For size 64 the right half is x 32..63 and the bottom half rows 32..63.
        bool right = x >= size / 2, bottom = y >= size / 2;
        if (!bottom) return right ? kGreen : kRed;
        return right ? kYellow : kBlue;
    });
}

}  // namespace rendertest
