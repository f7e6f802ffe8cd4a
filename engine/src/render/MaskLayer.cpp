/*
 * Draws a picture into an off-screen layer, multiplies its alpha by that of a shape and copies the
 * result to the screen. The order is Begin, the picture's drawing, ApplyShape, then End, all
 * working on the rectangle given to Begin. The multiplication is done by a custom blend mode where
 * the device accepts it, otherwise on the CPU with pixels read back and uploaded again.
 */
#include "render/MaskLayer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

MaskLayer::MaskLayer(SDL_Renderer* device, int width, int height)
    : device_(device),
      width_(width),
      height_(height),
      // The colour stays, the alpha is multiplied by the drawn shape's.
      multiplyAlpha_(SDL_ComposeCustomBlendMode(
          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
          SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
    layer_ =
        SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!layer_) {
        Log::Error("No layer for masked pictures ({0}); they are drawn unmasked", SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    bool software =
        SDL_GetRendererInfo(device_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Setting the mode on the layer is a trial: SDL returns an error if the device cannot do it.
    // The next line restores normal blending, which End needs for its copy.
    deviceMultiplies_ = !software && SDL_SetTextureBlendMode(layer_, multiplyAlpha_) == 0;
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_BLEND);
}

MaskLayer::~MaskLayer() {
    if (upload_) SDL_DestroyTexture(upload_);
    if (layer_) SDL_DestroyTexture(layer_);
}

bool MaskLayer::Begin(const SDL_Rect& area) {
    if (!layer_ || SDL_SetRenderTarget(device_, layer_) != 0) return false;
    area_ = area;
    // Clear leaves its clip rectangle set, so the drawing that follows stays inside the area.
    Clear(area_);
    return true;
}

void MaskLayer::Clear(const SDL_Rect& area) {
    SDL_RenderSetClipRect(device_, &area);
    // Blending must be off here: a fully transparent fill would otherwise leave the old pixels as
    // they are.
    SDL_SetRenderDrawBlendMode(device_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(device_, 0, 0, 0, 0);
    SDL_RenderFillRect(device_, &area);
    SDL_SetRenderDrawBlendMode(device_, SDL_BLENDMODE_BLEND);
}

bool MaskLayer::ReadArea(std::vector<uint8_t>& pixels) {
    pixels.resize(static_cast<size_t>(area_.w) * static_cast<size_t>(area_.h) * 4);
    // Reads from the current render target, so the layer must still be bound. Rows are packed
    // without padding, 4 bytes per pixel.
    if (SDL_RenderReadPixels(device_, &area_, SDL_PIXELFORMAT_RGBA32, pixels.data(), area_.w * 4) ==
        0) {
        return true;
    }
    Log::Error("A masked picture cannot be read back: {0}", SDL_GetError());
    return false;
}

void MaskLayer::ApplyShape(const std::function<void(SDL_BlendMode)>& drawShape) {
    if (deviceMultiplies_) {
        drawShape(multiplyAlpha_);
        return;
    }
    // Read what was drawn, draw the shape alone in its place, read that, and multiply.
    if (!ReadArea(content_)) return;
    Clear(area_);
    drawShape(SDL_BLENDMODE_BLEND);
    if (!ReadArea(shape_)) return;
    for (size_t alpha = 3; alpha < content_.size(); alpha += 4) {
        // Alpha is the fourth byte of a pixel, and the colour bytes stay untouched. Adding 127
        // rounds to nearest: 128 * 128 gives 16511 / 255 = 64, while a shape alpha of 255 keeps
        // the value exactly.
        content_[alpha] = static_cast<uint8_t>((content_[alpha] * shape_[alpha] + 127) / 255);
    }
}

SDL_Texture* MaskLayer::UploadTexture() {
    if (upload_ && uploadWidth_ >= area_.w && uploadHeight_ >= area_.h) return upload_;
    if (upload_) SDL_DestroyTexture(upload_);
    // Neither side ever shrinks, so changing areas soon stop causing new textures: 100x50 followed
    // by 60x80 gives 100x80.
    uploadWidth_ = std::max(area_.w, uploadWidth_);
    uploadHeight_ = std::max(area_.h, uploadHeight_);
    upload_ = SDL_CreateTexture(device_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                uploadWidth_, uploadHeight_);
    if (upload_) SDL_SetTextureBlendMode(upload_, SDL_BLENDMODE_BLEND);
    return upload_;
}

void MaskLayer::End() {
    SDL_SetRenderTarget(device_, nullptr);
    SDL_RenderSetClipRect(device_, nullptr);
    if (deviceMultiplies_) {
        // The layer uses screen coordinates, so source and target are the same rectangle.
        SDL_RenderCopy(device_, layer_, &area_, &area_);
        return;
    }
    SDL_Texture* upload = UploadTexture();
    // The size check keeps the upload from reading past the end of content_.
    if (!upload || content_.size() < static_cast<size_t>(area_.w) * area_.h * 4) return;
    // The upload texture can be larger than the area, so only its top left corner is filled and
    // copied.
    SDL_Rect source{0, 0, area_.w, area_.h};
    SDL_UpdateTexture(upload, &source, content_.data(), area_.w * 4);
    SDL_RenderCopy(device_, upload, &source, &area_);
}

}  // namespace engine
