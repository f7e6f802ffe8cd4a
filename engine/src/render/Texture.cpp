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

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// A raster between 0.85× and 2× the drawn size looks sharp enough; outside that a new step is made.
constexpr float kSharpEnough = 0.85f;
constexpr float kOversizedBeyond = 2.0f;
constexpr int kSmallestStep = -8;  // 1/16 of the native size
// Rasters of the drawn size from this many bytes on hold only the part on screen.
constexpr size_t kCroppedFrom = 1024 * 1024;

// The bytes of the pixels of `size`, and whether they make a large raster.
size_t BytesOf(glm::ivec2 size) {
    return static_cast<size_t>(std::max(size.x, 0)) * static_cast<size_t>(std::max(size.y, 0)) * 4;
}
bool Large(glm::ivec2 size) { return BytesOf(size) >= kCroppedFrom; }
// The size of a part given as left, top, right, bottom pixels.
glm::ivec2 SizeOf(const glm::ivec4& part) { return {part.z - part.x, part.w - part.y}; }

// Two steps double the scale: step 0 gives 1, step 1 about 1.41, step 2 gives 2.
float StepScale(int step) { return std::pow(2.0f, static_cast<float>(step) * 0.5f); }

// Filtering blends each texel with its neighbours; fully transparent texels usually hold black,
// which would darken every soft edge. Give them the colour of the visible texels next to them.
void BleedIntoTransparentTexels(SDL_Surface* surface) {
    // A failed lock leaves the picture usable, just without the edge colours.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // The pitch counts bytes and may include padding, so rows are stepped by it and not by the
    // width.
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
                    // Texels filled earlier in this pass keep alpha 0 and are skipped here too, so
                    // working in place gives the same result in any scan order and colour spreads
                    // by one texel.
                    if ((neighbour >> 24) == 0) continue;
                    red += (neighbour >> 16) & 0xFF;
                    green += (neighbour >> 8) & 0xFF;
                    blue += neighbour & 0xFF;
                    ++count;
                }
            }
            // The average is stored with alpha 0, so the texel stays invisible: neighbours with
            // red 200 and 100 give red 150. With no visible neighbour it is left alone, which also
            // avoids dividing by zero.
            if (count > 0) texel = ((red / count) << 16) | ((green / count) << 8) | (blue / count);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// Four bytes a texel with alpha in the top one, the colours in any order below it: what the
// edge fix and the opacity test read, and what the upload turns into the texture's ARGB.
bool AlphaOnTop(const SDL_Surface* surface) {
    return surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
           surface->format->format == SDL_PIXELFORMAT_ABGR8888;
}

// Decoded pictures come in many layouts. The SVG decoder's and most PNGs' (RGBA bytes) are
// kept as they are: converting them here would hold a second copy of every raster.
SDL_Surface* WithAlphaOnTop(SDL_Surface* surface) {
    if (!surface || AlphaOnTop(surface)) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Surface* Normalise(SDL_Surface* surface) {
    surface = WithAlphaOnTop(surface);
    if (surface) BleedIntoTransparentTexels(surface);
    return surface;
}

// Whether the pixels `part` (left, top, right, bottom) of the surface are all opaque.
bool AllOpaque(SDL_Surface* argb, const glm::ivec4& part) {
    if (!argb || !AlphaOnTop(argb)) return false;
    if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return false;
    bool opaque = true;
    for (int y = part.y; y < part.w && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          y * argb->pitch);
        for (int x = part.x; x < part.z; ++x) {
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    return opaque;
}

bool AllOpaque(SDL_Surface* argb) { return argb && AllOpaque(argb, {0, 0, argb->w, argb->h}); }

const Uint8* PixelAddress(const SDL_Surface* surface, int x, int y) {
    return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
           x * surface->format->BytesPerPixel;
}

// Gives the memory pages wholly inside `bytes` from `start` back to the system; they read as
// zeros when touched again. Where that cannot be done they are simply kept.
void LetGoOfPages(const void* start, size_t bytes) {
#ifdef __linux__
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<uintptr_t>(start) + page - 1) / page * page;
    const auto to = (reinterpret_cast<uintptr_t>(start) + bytes) / page * page;
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#else
    (void)start;
    (void)bytes;
#endif
}

// Rows moved at a time from a surface that is spent.
constexpr int kRowsAtATime = 32;

SDL_Texture* NewStreamingTexture(SDL_Renderer* device, int width, int height) {
    return SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width,
                             height);
}

// Locks the whole texture for writing; one that cannot be locked is destroyed.
bool LockOrDestroy(SDL_Texture* texture, void** pixels, int* pitch) {
    if (SDL_LockTexture(texture, nullptr, pixels, pitch) == 0) return true;
    SDL_DestroyTexture(texture);
    return false;
}

// An empty streaming texture for the software renderer to convert pixels into, its cleared
// memory given back until it is written; nullptr when it cannot be made.
SDL_Texture* MakeEmptyTexture(SDL_Renderer* device, int width, int height) {
    SDL_Texture* texture = NewStreamingTexture(device, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || !LockOrDestroy(texture, &pixels, &pitch)) return nullptr;
    LetGoOfPages(pixels, static_cast<size_t>(pitch) * static_cast<size_t>(height));
    SDL_UnlockTexture(texture);
    return texture;
}

bool HasSize(SDL_Texture* texture, int width, int height) {
    int w = 0, h = 0;
    return SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height;
}

// The software renderer keeps a streaming texture's pixels in memory and hands them out to
// be written: the part is converted straight into them, with no copy in between; into `into`
// when it is given and of the part's size (made before the pixels, so the two are never both
// wholly in memory). From a large surface that is `spent` (freed after this) a band of rows is
// moved at a time, the rows done given back as it goes.
SDL_Texture* ConvertIntoOwnPixels(SDL_Renderer* device, SDL_Surface* surface,
                                  const glm::ivec4& part, SDL_Texture* into, bool spent) {
    const int width = part.z - part.x, height = part.w - part.y;
    if (into && !HasSize(into, width, height)) {
        SDL_DestroyTexture(into);
        into = nullptr;
    }
    SDL_Texture* texture = into ? into : NewStreamingTexture(device, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || !LockOrDestroy(texture, &pixels, &pitch)) return nullptr;
    const bool moved =
        spent && (surface->flags & SDL_PREALLOC) == 0 &&
        static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h) >= kCroppedFrom;
    const int rowsAtATime = moved ? kRowsAtATime : height;
    int converted = 0;
    for (int row = 0; row < height && converted == 0; row += rowsAtATime) {
        const int rows = std::min(rowsAtATime, height - row);
        converted = SDL_ConvertPixels(width, rows, surface->format->format,
                                      PixelAddress(surface, part.x, part.y + row), surface->pitch,
                                      SDL_PIXELFORMAT_ARGB8888,
                                      static_cast<Uint8*>(pixels) + row * pitch, pitch);
        if (moved) {
            LetGoOfPages(surface->pixels, static_cast<size_t>(part.y + row + rows) *
                                              static_cast<size_t>(surface->pitch));
        }
    }
    SDL_UnlockTexture(texture);
    if (converted != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// Other renderers keep textures elsewhere (on the graphics card): SDL copies the part over.
SDL_Texture* CopyToTexture(SDL_Renderer* device, SDL_Surface* surface, const glm::ivec4& part) {
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Uint8*>(PixelAddress(surface, part.x, part.y)), part.z - part.x, part.w - part.y,
        surface->format->BitsPerPixel, surface->pitch, surface->format->format);
    if (!view) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(device, view);
    SDL_FreeSurface(view);
    return texture;
}

bool IsSoftware(SDL_Renderer* device) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

glm::ivec4 Whole(glm::ivec2 size) { return {0, 0, size.x, size.y}; }

bool Holds(const glm::ivec4& outer, const glm::ivec4& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.z <= outer.z && inner.w <= outer.w;
}

// The pixels of a raster of `size` that the fractions `part` cover, a pixel more on each side
// (the renderer rounds the part it copies to whole pixels), within the raster.
glm::ivec4 PixelsOf(const glm::vec4& part, glm::ivec2 size) {
    auto low = [](float fraction, int extent) {
        return std::clamp(static_cast<int>(std::floor(fraction * extent)) - 1, 0, extent);
    };
    auto high = [](float fraction, int extent) {
        return std::clamp(static_cast<int>(std::ceil(fraction * extent)) + 1, 0, extent);
    };
    glm::ivec4 pixels{low(part.x, size.x), low(part.y, size.y), high(part.z, size.x),
                      high(part.w, size.y)};
    if (pixels.z <= pixels.x || pixels.w <= pixels.y) return Whole(size);
    return pixels;
}

// The stream reads straight from `bytes` without copying them; the 1 makes IMG_Load_RW close it,
// on failure as well.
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
    ReleaseRasters();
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
    SDL_Surface* decoded = svg ? WithAlphaOnTop(DecodeAsIs(bytes)) : Decode(bytes);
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
    // Expects tightly packed rows of four bytes per pixel: 2 x 3 pixels need 24 bytes. Signs are
    // tested first, and the product is taken in size_t so that large sides do not overflow int.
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
    // Row by row, because the surface's pitch may be wider than width * 4.
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch,
                    rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 4,
                    static_cast<size_t>(width) * 4);
    }
    return FromSurface(surface, std::move(name));
}

// Takes over the surface without copying it. There are no bytes_ to decode again, so pixels_ stays
// for the texture's whole life and serves each new device.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    std::shared_ptr<Texture> texture(new Texture(std::move(name), false, surface->w, surface->h));
    texture->pixels_ = surface;
    texture->opaque_ = AllOpaque(surface);
    return texture;
}

void Texture::DropRasters() {
    DropReserved();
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

void Texture::ExpectRaster(glm::ivec2 size, std::shared_future<Pixels> pixels,
                           std::optional<glm::ivec4> onScreen) {
    for (auto& expected : expected_) {
        if (expected.size == size) return;
    }
    expected_.push_back({size, std::move(pixels), onScreen});
}

glm::ivec4 Texture::PartKeptAhead(glm::ivec2 size, const std::optional<glm::ivec4>& onScreen) {
    return Large(size) ? onScreen.value_or(Whole(size)) : Whole(size);
}

void Texture::ReserveUpload(Renderer& renderer, glm::ivec2 size,
                            std::optional<glm::ivec4> onScreen) {
    std::shared_ptr<SDL_Renderer> device = renderer.Device();
    if (!device) return;
    BindTo(device);
    Reserve(device.get(), size, PartKeptAhead(size, onScreen));
}

void Texture::Reserve(SDL_Renderer* device, glm::ivec2 size, const glm::ivec4& held) {
    const glm::ivec2 heldSize = SizeOf(held);
    if (!IsSoftware(device) || heldSize.x <= 0 || heldSize.y <= 0 || !Large(heldSize)) return;
    for (const auto& reserved : reserved_) {
        if (reserved.size == size) return;
    }
    if (SDL_Texture* texture = MakeEmptyTexture(device, heldSize.x, heldSize.y))
        reserved_.push_back({size, held, texture});
}

SDL_Texture* Texture::TakeReserved(glm::ivec2 size, const glm::ivec4& held) {
    auto found = std::find_if(reserved_.begin(), reserved_.end(),
                              [&](const Reserved& reserved) { return reserved.size == size; });
    if (found == reserved_.end()) return nullptr;
    SDL_Texture* texture = found->texture;
    // Reserved for another part than the one uploaded now.
    if (found->held != held) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    reserved_.erase(found);
    return texture;
}

void Texture::DropReserved() {
    if (device_.lock()) {
        for (auto& reserved : reserved_) SDL_DestroyTexture(reserved.texture);
    }
    reserved_.clear();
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
        // A large one keeps only the part the screen will show, as drawing would.
        const glm::ivec4 held = PartKeptAhead(expected.size, expected.onScreen);
        Raster raster{0, false, nullptr, expected.size, 0, false, expected.size, held, 0};
        UploadRaster(device.get(), pixels.get(), held, raster);
        expected.texture = raster.texture;
        expected.made = raster.made;
        expected.held = raster.held;
        expected.opaque = raster.opaque;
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
    DropReserved();
    if (device_.lock()) {
        for (auto& expected : expected_) {
            if (expected.texture) SDL_DestroyTexture(expected.texture);
        }
    }
    expected_.clear();
}

void Texture::ReleaseRasters() {
    DropExpectedRasters();
    DropRasters();
}

bool Texture::TakeExpectedRaster(SDL_Renderer* device, const glm::ivec4& held, Raster& raster) {
    auto found = std::find_if(expected_.begin(), expected_.end(), [&](const Expected& expected) {
        return expected.size == raster.size;
    });
    if (found == expected_.end()) return false;
    Expected expected = std::move(*found);
    expected_.erase(found);
    if (expected.texture) {
        // Made ahead holding less than drawing needs now: made again. (One of another shape
        // than asked for is held whole.)
        if (expected.made == raster.size && !Holds(expected.held, held)) {
            SDL_DestroyTexture(expected.texture);
            return false;
        }
        raster.texture = expected.texture;
        raster.made = expected.made;
        raster.held = expected.held;
        raster.opaque = expected.opaque;
        return true;
    }
    if (!expected.pixels.valid()) return false;
    const Pixels& pixels = expected.pixels.get();
    return pixels && UploadRaster(device, pixels.get(), held, raster);
}

// An expired device locks to null and so differs from any live one. The old rasters must go before
// device_ is replaced, because DropRasters needs the old device to destroy them.
void Texture::BindTo(const std::shared_ptr<SDL_Renderer>& device) {
    if (device_.lock() == device) return;
    DropRasters();
    device_ = device;
}

size_t Texture::RasterBytes() const {
    size_t bytes = 0;
    for (const auto& raster : rasters_) bytes += BytesOf(SizeOf(raster.held));
    return bytes;
}

SDL_Texture* Texture::Upload(SDL_Renderer* device, SDL_Surface* surface, const glm::ivec4& held,
                             SDL_Texture* into, bool spent) {
    const bool software = IsSoftware(device);
    if (into && !software) {
        SDL_DestroyTexture(into);
        into = nullptr;
    }
    SDL_Texture* texture = software ? ConvertIntoOwnPixels(device, surface, held, into, spent)
                                    : CopyToTexture(device, surface, held);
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
    return AcquirePart(renderer, scale, drawnPixels, {0.0f, 0.0f, 1.0f, 1.0f}).texture;
}

Texture::Part Texture::AcquirePart(Renderer& renderer, float scale, glm::ivec2 drawnPixels,
                                   const glm::vec4& onScreen) {
    std::shared_ptr<SDL_Renderer> device = renderer.Device();
    if (!device) return {};
    BindTo(device);
    ++useCounter_;
    if (!vector_) return AcquireRaster(device.get());
    const int maxSize = renderer.MaxTextureSize();
    if (Raster* exact =
            ExactRaster(device.get(), drawnPixels, maxSize, PixelsOf(onScreen, drawnPixels))) {
        return HandOut(*exact);
    }
    return AcquireVector(device.get(), scale, maxSize);
}

Texture::Raster* Texture::ExactRaster(SDL_Renderer* device, glm::ivec2 drawnPixels, int maxSize,
                                      const glm::ivec4& needed) {
    if (drawnPixels.x <= 0 || drawnPixels.y <= 0 || drawnPixels.x > maxSize ||
        drawnPixels.y > maxSize) {
        return nullptr;
    }
    for (auto raster = rasters_.begin(); raster != rasters_.end(); ++raster) {
        if (!raster->exact || raster->size != drawnPixels) continue;
        if (raster->held == Whole(raster->made) || Holds(raster->held, needed)) return &*raster;
        // It holds only a part, and another part is wanted now: the picture moves.
        cropping_ = false;
        SDL_DestroyTexture(raster->texture);
        rasters_.erase(raster);
        break;
    }
    auto drawn = [&](const std::vector<glm::ivec2>& sizes) {
        return std::find(sizes.begin(), sizes.end(), drawnPixels) != sizes.end();
    };
    bool stays = drawn(sizesLastFrame_) && drawn(sizesThisFrame_);
    // The first raster is made at the drawn size. After that a size seen once may be a step of
    // an animation: only a size that stays is worth a raster of its own.
    if (!stays && !rasters_.empty()) return nullptr;
    // A small raster is kept whole: cutting it saves little, and whole it serves other sizes.
    return MakeRaster(device, drawnPixels, 0, true,
                      cropping_ && Large(drawnPixels) ? needed : Whole(drawnPixels));
}

bool Texture::HoldsRaster(uint64_t rasterId) const {
    return std::any_of(rasters_.begin(), rasters_.end(),
                       [&](const Raster& held) { return held.id == rasterId; });
}

void Texture::NoteDrawnSize(glm::ivec2 drawnPixels, uint64_t frame) {
    if (frame != notedFrame_) {
        // Sizes of a frame before the last one say nothing about staying.
        if (frame == notedFrame_ + 1) {
            sizesLastFrame_.swap(sizesThisFrame_);
        } else {
            sizesLastFrame_.clear();
        }
        sizesThisFrame_.clear();
        notedFrame_ = frame;
    }
    if (std::find(sizesThisFrame_.begin(), sizesThisFrame_.end(), drawnPixels) ==
        sizesThisFrame_.end()) {
        sizesThisFrame_.push_back(drawnPixels);
    }
}

Texture::Part Texture::HandOut(Raster& raster) {
    raster.lastUse = useCounter_;
    lastRasterSize_ = raster.size;
    opaque_ = raster.opaque;
    return {raster.texture, raster.made, {raster.held.x, raster.held.y}, raster.id};
}

Texture::Part Texture::AcquireRaster(SDL_Renderer* device) {
    const glm::ivec2 size{width_, height_};
    if (!rasters_.empty()) return {rasters_.front().texture, size, {0, 0}, rasters_.front().id};
    if (!pixels_ && !bytes_.empty()) pixels_ = Decode(bytes_);
    if (!pixels_) return {};
    SDL_Texture* texture = Upload(device, pixels_, Whole(size), nullptr, false);
    if (!texture) return {};
    rasters_.push_back(
        {0, false, texture, size, useCounter_, opaque_, size, Whole(size), ++lastRasterId_});
    lastRasterSize_ = size;
    // Pixels that can be decoded again need not stay in memory next to the uploaded copy.
    if (!bytes_.empty()) {
        SDL_FreeSurface(pixels_);
        pixels_ = nullptr;
    }
    return {texture, size, {0, 0}, rasters_.back().id};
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

Texture::Part Texture::AcquireVector(SDL_Renderer* device, float scale, int maxSize) {
    float wanted = WantedScale(scale, maxSize);
    Raster* chosen = nullptr;
    float chosenScale = 0.0f;
    for (auto& raster : rasters_) {
        // Only a raster held whole serves other sizes.
        if (raster.held != Whole(raster.made)) continue;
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
        if (!chosen) return {};
    }
    return HandOut(*chosen);
}

Texture::Raster* Texture::MakeVectorRaster(SDL_Renderer* device, int step, int maxSize) {
    const glm::ivec2 size = StepSize(step, maxSize);
    return MakeRaster(device, size, step, false, Whole(size));
}

Texture::Raster* Texture::MakeRaster(SDL_Renderer* device, glm::ivec2 size, int step, bool exact,
                                     const glm::ivec4& held) {
    Raster raster{step, exact, nullptr, size, useCounter_, false, size, Whole(size), 0};
    if (!TakeExpectedRaster(device, held, raster)) {
        // Its texture first, so that it and the raster are never both wholly in memory.
        Reserve(device, size, held);
        Pixels surface = RasteriseSvg(bytes_, size);
        if (!surface) {
            DropReserved();
            if (!failureLogged_)
                Log::Error("Picture '{0}' cannot be rasterised: {1}", name_, IMG_GetError());
            failureLogged_ = true;
            return nullptr;
        }
        UploadRaster(device, surface.get(), held, raster);
    }
    if (!raster.texture) return nullptr;
    const size_t bytes = BytesOf(SizeOf(raster.held));
    while (rasters_.size() >= kMaxSmallRasters ||
           (rasters_.size() >= kMaxRasters && RasterBytes() + bytes > kSmallRasterBytes)) {
        auto oldest = std::min_element(
            rasters_.begin(), rasters_.end(),
            [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture);
        rasters_.erase(oldest);
    }
    raster.id = ++lastRasterId_;
    rasters_.push_back(raster);
    return &rasters_.back();
}

bool Texture::UploadRaster(SDL_Renderer* device, SDL_Surface* pixels, const glm::ivec4& held,
                           Raster& raster) {
    const glm::ivec2 size = raster.size;
    glm::ivec2 made{pixels->w, pixels->h};
    // The decoder rounds its size up now and then (46 pixels asked, 47 made): a raster keeps
    // only the size asked for, which leaves out no more than a sliver.
    if (made.x >= size.x && made.y >= size.y && made.x - size.x <= 1 && made.y - size.y <= 1) {
        made = size;
    }
    // A raster of another shape than asked for is kept whole.
    const glm::ivec4 part = made == size ? held : Whole(made);
    raster.made = made;
    raster.held = part;
    raster.opaque = AllOpaque(pixels, part);
    raster.texture = Upload(device, pixels, part, TakeReserved(size, part), true);
    return raster.texture != nullptr;
}

}  // namespace engine
