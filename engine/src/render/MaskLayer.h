#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// An off-screen layer the size of the screen, where what an alpha mask lets through is drawn
// before it goes on the screen. Drawing in it uses the same coordinates as the screen. A device
// that can blend with a custom mode multiplies the layer's alpha by the mask's on the device;
// the software renderer cannot, so there the pixels are read back and multiplied here.
class MaskLayer {
public:
    MaskLayer(SDL_Renderer* device, int width, int height);
    ~MaskLayer();
    MaskLayer(const MaskLayer&) = delete;
    MaskLayer& operator=(const MaskLayer&) = delete;

    bool Fits(int width, int height) const { return width == width_ && height == height_; }
    // Starts drawing into the layer over `area` (SDL pixels, y down), cleared to transparent;
    // false (and still on the screen) when the layer cannot be drawn into.
    bool Begin(const SDL_Rect& area);
    // Keeps what was drawn since Begin only as far as the shape is opaque. `drawShape` draws
    // the mask's graphic with the blend mode it is given.
    void ApplyShape(const std::function<void(SDL_BlendMode)>& drawShape);
    // Back to the screen (the caller sets its clip again), and the masked area drawn on it.
    void End();

private:
    void Clear(const SDL_Rect& area);
    bool ReadArea(std::vector<uint8_t>& pixels);
    SDL_Texture* UploadTexture();

    SDL_Renderer* device_;
    int width_;
    int height_;
    SDL_Texture* layer_ = nullptr;
    SDL_Texture* upload_ = nullptr;  // software: the multiplied pixels, to draw on the screen
    int uploadWidth_ = 0;
    int uploadHeight_ = 0;
    SDL_BlendMode multiplyAlpha_;
    bool deviceMultiplies_ = false;
    SDL_Rect area_{};
    std::vector<uint8_t> content_;
    std::vector<uint8_t> shape_;
};

}  // namespace engine
