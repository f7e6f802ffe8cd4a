#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// A raster between 0.85× and 2× the drawn size looks sharp enough; outside that a new step is made.
constexpr float kSharpEnough = 0.85f;
constexpr float kOversizedBeyond = 2.0f;
constexpr int kSmallestStep = -8;  // 1/16 of the native size

float StepScale(int step) { return std::pow(2.0f, static_cast<float>(step) * 0.5f); }

// Filtering blends each texel with its neighbours; fully transparent texels usually hold black,
// which would darken every soft edge. Give them the colour of the visible texels next to them.
void BleedIntoTransparentTexels(SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    const int stride = surface->pitch / 4;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            Uint32& texel = pixels[y * stride + x];
            if ((texel >> 24) != 0) continue;
            Uint32 red = 0, green = 0, blue = 0, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= surface->w || ny >= surface->h) continue;
                    Uint32 neighbour = pixels[ny * stride + nx];
                    if ((neighbour >> 24) == 0) continue;
                    red += (neighbour >> 16) & 0xFF;
                    green += (neighbour >> 8) & 0xFF;
                    blue += neighbour & 0xFF;
                    ++count;
                }
            }
            if (count > 0) texel = ((red / count) << 16) | ((green / count) << 8) | (blue / count);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// Decoded pictures come in many layouts; uploads, the edge fix and the opacity test want one.
SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Surface* Normalise(SDL_Surface* surface) {
    surface = ToArgb(surface);
    if (surface) BleedIntoTransparentTexels(surface);
    return surface;
}

bool AllOpaque(SDL_Surface* argb) {
    if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    return opaque;
}

SDL_Surface* DecodeAsIs(const std::vector<uint8_t>& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return stream ? IMG_Load_RW(stream, 1) : nullptr;
}

SDL_Surface* Decode(const std::vector<uint8_t>& bytes) { return Normalise(DecodeAsIs(bytes)); }

bool LooksLikeSvg(const std::vector<uint8_t>& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    bool svg = IMG_isSVG(stream) != 0;
    SDL_RWclose(stream);
    return svg;
}

// The SVG decoder reads a text cut short as far as it goes and draws that part without a word
// (or, cut inside the opening tag, fails without freeing what it parsed). A whole file ends with
// the closing tag of its root, whatever white space follows.
bool EndsWithClosingSvgTag(const std::vector<uint8_t>& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t last = text.find_last_not_of(" \t\r\n");
    return last != std::string_view::npos && text.substr(0, last + 1).ends_with("</svg>");
}

// The value of an attribute of the element that starts at `element`; empty when it has none.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
    for (size_t at = element.find(name); at != std::string_view::npos;
         at = element.find(name, at + 1)) {
        // A whole attribute name: white space before it, `=` (with optional spaces) after it.
        if (at == 0 || !std::isspace(static_cast<unsigned char>(element[at - 1]))) continue;
        size_t equals = element.find_first_not_of(" \t\r\n", at + name.size());
        if (equals == std::string_view::npos || element[equals] != '=') continue;
        size_t quote = element.find_first_not_of(" \t\r\n", equals + 1);
        if (quote == std::string_view::npos || (element[quote] != '"' && element[quote] != '\''))
            return std::nullopt;
        size_t end = element.find(element[quote], quote + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return element.substr(quote + 1, end - quote - 1);
    }
    return std::nullopt;
}

// A length in pixels: a plain number or one ending in "px"; anything else is left to the decoder.
std::optional<float> Pixels(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.ends_with("px")) text.remove_suffix(2);
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The size the decoder gives an SVG, read from its root element's width and height without
// decoding the picture; empty when they are missing or in other units (the decoder then tells).
std::optional<glm::ivec2> SvgRootSize(const std::vector<uint8_t>& bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t start = text.find("<svg");
    if (start == std::string_view::npos) return std::nullopt;
    size_t end = text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view root = text.substr(start, end - start);
    auto width = Attribute(root, "width"), height = Attribute(root, "height");
    if (!width || !height) return std::nullopt;
    auto w = Pixels(*width), h = Pixels(*height);
    if (!w || !h || *w <= 0.0f || *h <= 0.0f || *w > 65536.0f || *h > 65536.0f) return std::nullopt;
    return glm::ivec2(static_cast<int>(std::ceil(*w)), static_cast<int>(std::ceil(*h)));
}
std::atomic<uint64_t> gLastSerial{0};
}  // namespace

Texture::Texture(std::string name, bool vector, int width, int height)
    : name_(std::move(name)),
      serial_(++gLastSerial),
      vector_(vector),
      width_(width),
      height_(height) {}

Texture::~Texture() {
    DropExpectedRasters();
    DropRasters();
    if (pixels_) SDL_FreeSurface(pixels_);
}

std::shared_ptr<Texture> Texture::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    if (bytes.empty()) {
        Log::Warning("Picture '{0}' is empty", name);
        return nullptr;
    }
    bool svg = LooksLikeSvg(bytes);
    if (svg && !EndsWithClosingSvgTag(bytes)) {
        Log::Warning("Picture '{0}' is cut short: its SVG text does not end with </svg>", name);
        return nullptr;
    }
    // Of an SVG only the size is needed now, which its root element tells; drawing rasterises
    // it at the size it is shown (and learns then whether it is opaque).
    if (svg) {
        if (auto size = SvgRootSize(bytes)) {
            std::shared_ptr<Texture> texture(new Texture(std::move(name), true, size->x, size->y));
            texture->bytes_ = std::move(bytes);
            return texture;
        }
    }
    SDL_Surface* decoded = svg ? ToArgb(DecodeAsIs(bytes)) : Decode(bytes);
    if (!decoded) {
        Log::Warning("Picture '{0}' could not be decoded: {1}", name, IMG_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(std::move(name), svg, decoded->w, decoded->h));
    texture->bytes_ = std::move(bytes);
    texture->opaque_ = AllOpaque(decoded);
    if (svg) SDL_FreeSurface(decoded);
    else texture->pixels_ = decoded;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             const std::vector<uint8_t>& rgba, std::string name) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Warning(
            "Picture '{0}' of {1} x {2} pixels needs {3} bytes, not {4}", name, width, height,
            static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4,
            rgba.size());
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch,
                    rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 4,
                    static_cast<size_t>(width) * 4);
    }
    return FromSurface(surface, std::move(name));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(std::move(name), false, surface->w, surface->h));
    texture->pixels_ = surface;
    texture->opaque_ = AllOpaque(surface);
    return texture;
}

void Texture::DropRasters() {
    // A renderer that is gone has already freed its textures with it.
    if (auto device = device_.lock()) {
        for (auto& raster : rasters_) SDL_DestroyTexture(raster.texture);
        for (auto& expected : expected_) {
            if (expected.texture) SDL_DestroyTexture(expected.texture);
        }
    }
    rasters_.clear();
    // Uploaded ones gave their pixels away; the others can still be uploaded to a new device.
    std::erase_if(expected_, [](const Expected& expected) { return expected.texture != nullptr; });
}

Texture::Pixels Texture::RasteriseSvg(const std::vector<uint8_t>& svg, glm::ivec2 size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface =
        stream ? Normalise(IMG_LoadSizedSVG_RW(stream, size.x, size.y)) : nullptr;
    if (stream) SDL_RWclose(stream);
    return surface ? Pixels(surface, SDL_FreeSurface) : nullptr;
}

void Texture::ExpectRaster(glm::ivec2 size, std::shared_future<Pixels> pixels) {
    for (auto& expected : expected_) {
        if (expected.size == size) return;
    }
    expected_.push_back({size, std::move(pixels)});
}

bool Texture::UploadExpectedRaster(Renderer& renderer) {
    std::shared_ptr<SDL_Renderer> device = renderer.Device();
    if (!device) return false;
    BindTo(device);
    bool uploaded = false;
    for (auto& expected : expected_) {
        if (expected.texture ||
            expected.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            continue;
        }
        const Pixels& pixels = expected.pixels.get();
        if (!pixels) {
            expected.pixels = {};
            continue;
        }
        expected.opaque = AllOpaque(pixels.get());
        expected.texture = Upload(device.get(), pixels.get());
        expected.pixels = {};  // the upload holds them now
        uploaded = true;
        break;
    }
    // One that failed to upload is left to drawing, which reports it.
    size_t before = expected_.size();
    std::erase_if(expected_, [](const Expected& expected) {
        return !expected.texture && !expected.pixels.valid();
    });
    return uploaded || expected_.size() != before;
}

void Texture::DropExpectedRasters() {
    if (device_.lock()) {
        for (auto& expected : expected_) {
            if (expected.texture) SDL_DestroyTexture(expected.texture);
        }
    }
    expected_.clear();
}

SDL_Texture* Texture::TakeExpectedRaster(SDL_Renderer* device, glm::ivec2 size, bool& opaque) {
    auto found = std::find_if(expected_.begin(), expected_.end(),
                              [&](const Expected& expected) { return expected.size == size; });
    if (found == expected_.end()) return nullptr;
    Expected expected = std::move(*found);
    expected_.erase(found);
    if (!expected.texture && expected.pixels.valid()) {
        const Pixels& pixels = expected.pixels.get();
        if (!pixels) return nullptr;
        expected.opaque = AllOpaque(pixels.get());
        expected.texture = Upload(device, pixels.get());
    }
    opaque = expected.opaque;
    return expected.texture;
}

void Texture::BindTo(const std::shared_ptr<SDL_Renderer>& device) {
    if (device_.lock() == device) return;
    DropRasters();
    device_ = device;
}

SDL_Texture* Texture::Upload(SDL_Renderer* device, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(device, surface);
    if (!texture) {
        if (!failureLogged_)
            Log::Error("Picture '{0}' cannot be uploaded: {1}", name_, SDL_GetError());
        failureLogged_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* Texture::Acquire(Renderer& renderer, float scale, glm::ivec2 drawnPixels) {
    std::shared_ptr<SDL_Renderer> device = renderer.Device();
    if (!device) return nullptr;
    BindTo(device);
    ++useCounter_;
    if (!vector_) return AcquireRaster(device.get());
    if (Raster* exact = ExactRaster(device.get(), drawnPixels, renderer.MaxTextureSize())) {
        return HandOut(*exact);
    }
    return AcquireVector(device.get(), scale, renderer.MaxTextureSize());
}

Texture::Raster* Texture::ExactRaster(SDL_Renderer* device, glm::ivec2 drawnPixels, int maxSize) {
    bool askedBefore = drawnPixels == lastDrawnPixels_;
    lastDrawnPixels_ = drawnPixels;
    if (drawnPixels.x <= 0 || drawnPixels.y <= 0 || drawnPixels.x > maxSize ||
        drawnPixels.y > maxSize) {
        return nullptr;
    }
    for (auto& raster : rasters_) {
        if (raster.exact && raster.size == drawnPixels) return &raster;
    }
    // The first raster is made at the drawn size. After that a size seen once may be a step of
    // an animation: only a size that stays is worth a raster of its own.
    return askedBefore || rasters_.empty() ? MakeRaster(device, drawnPixels, 0, true) : nullptr;
}

SDL_Texture* Texture::HandOut(Raster& raster) {
    raster.lastUse = useCounter_;
    lastRasterSize_ = raster.size;
    opaque_ = raster.opaque;
    return raster.texture;
}

SDL_Texture* Texture::AcquireRaster(SDL_Renderer* device) {
    if (!rasters_.empty()) return rasters_.front().texture;
    if (!pixels_ && !bytes_.empty()) pixels_ = Decode(bytes_);
    if (!pixels_) return nullptr;
    SDL_Texture* texture = Upload(device, pixels_);
    if (!texture) return nullptr;
    rasters_.push_back({0, false, texture, {width_, height_}, useCounter_, opaque_});
    lastRasterSize_ = {width_, height_};
    // Pixels that can be decoded again need not stay in memory next to the uploaded copy.
    if (!bytes_.empty()) {
        SDL_FreeSurface(pixels_);
        pixels_ = nullptr;
    }
    return texture;
}

float Texture::WantedScale(float scale, int maxSize) const {
    float largest = static_cast<float>(maxSize) / static_cast<float>(std::max(width_, height_));
    return std::clamp(scale, StepScale(kSmallestStep), largest);
}

int Texture::StepFor(float wanted) {
    int step = static_cast<int>(std::ceil(2.0f * std::log2(wanted * kSharpEnough)));
    return std::max(step, kSmallestStep);
}

glm::ivec2 Texture::StepSize(int step, int maxSize) const {
    float scale = StepScale(step);
    return {std::clamp(static_cast<int>(std::lround(width_ * scale)), 1, maxSize),
            std::clamp(static_cast<int>(std::lround(height_ * scale)), 1, maxSize)};
}

glm::ivec2 Texture::FirstStepRasterSize(float scale, int maxSize) const {
    return StepSize(StepFor(WantedScale(scale, maxSize)), maxSize);
}

SDL_Texture* Texture::AcquireVector(SDL_Renderer* device, float scale, int maxSize) {
    float wanted = WantedScale(scale, maxSize);
    Raster* chosen = nullptr;
    float chosenScale = 0.0f;
    for (auto& raster : rasters_) {
        // An exact raster serves nearby sizes too, by the scale it was made at.
        float rasterScale =
            raster.exact ? static_cast<float>(raster.size.x) / width_ : StepScale(raster.step);
        bool fits =
            rasterScale >= wanted * kSharpEnough && rasterScale <= wanted * kOversizedBeyond;
        // The smallest that is sharp enough.
        if (fits && (!chosen || rasterScale < chosenScale)) {
            chosen = &raster;
            chosenScale = rasterScale;
        }
    }
    if (!chosen) {
        chosen = MakeVectorRaster(device, StepFor(wanted), maxSize);
        if (!chosen) return nullptr;
    }
    return HandOut(*chosen);
}

Texture::Raster* Texture::MakeVectorRaster(SDL_Renderer* device, int step, int maxSize) {
    return MakeRaster(device, StepSize(step, maxSize), step, false);
}

Texture::Raster* Texture::MakeRaster(SDL_Renderer* device, glm::ivec2 size, int step, bool exact) {
    const int width = size.x, height = size.y;
    bool opaque = false;
    SDL_Texture* texture = TakeExpectedRaster(device, size, opaque);
    if (!texture) {
        Pixels surface = RasteriseSvg(bytes_, size);
        if (!surface) {
            if (!failureLogged_)
                Log::Error("Picture '{0}' cannot be rasterised: {1}", name_, IMG_GetError());
            failureLogged_ = true;
            return nullptr;
        }
        opaque = AllOpaque(surface.get());
        texture = Upload(device, surface.get());
    }
    if (!texture) return nullptr;
    if (rasters_.size() >= kMaxRasters) {
        auto oldest = std::min_element(
            rasters_.begin(), rasters_.end(),
            [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture);
        rasters_.erase(oldest);
    }
    rasters_.push_back({step, exact, texture, {width, height}, useCounter_, opaque});
    return &rasters_.back();
}

}  // namespace engine
