/*
 * Draws the scenes' sprites, world drawers and canvases through an SDL renderer, on a window or an
 * off-screen surface. Each frame first runs DrawScene as a gathering pass, in which the draw
 * methods hash their calls and choose rasters instead of painting. The damage tracker then decides
 * whether the frame is skipped, painted in some areas or painted whole. Both passes share the clip
 * stack and the chosen rasters, so they have to walk the same objects and work out the same raster
 * keys. Due screenshots are read after painting and before presenting.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "core/ResourceCache.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/AlphaMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "render/DamageTracker.h"
#include "render/MaskLayer.h"

namespace engine {
namespace {
// Clamps before scaling, so a channel out of range saturates instead of wrapping round in its
// byte: 0.5 becomes lround(127.5) = 128 and 1.7 becomes 255.
SDL_Color ToSdlColor(const glm::vec4& color) {
    auto channel = [](float value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Rectangles are an origin and a size, so this serves y-up and y-down ones alike. Sizes stop at
// zero: {0, 0, 10, 10} and {20, 0, 5, 5} give left 20, right 10 and so width 0, not -10.
glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    float left = std::max(a.x, b.x);
    float bottom = std::max(a.y, b.y);
    float right = std::min(a.x + a.z, b.x + b.z);
    float top = std::min(a.y + a.w, b.y + b.w);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Start value of the 64-bit FNV-1a hash; going back to it after each call keeps the calls'
// signatures apart.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
// A rectangle moved to the whole pixels nearest its edges.
SDL_FRect OnWholePixels(const SDL_FRect& rect) {
    // Rounds edges, not sizes, so rectangles that share an edge still share it: x 10.4 with width
    // 5.2 has its edges at 10 and 16, which makes it 6 wide. Something thinner than a pixel can
    // come out 0 wide, which callers check for.
    const float left = std::round(rect.x), top = std::round(rect.y);
    return {left, top, std::round(rect.x + rect.w) - left, std::round(rect.y + rect.h) - top};
}

// The part of a picture that is all of it: left, top, right, bottom fractions.
constexpr glm::vec4 kWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

// Where a part of a quad's target rectangle lies in its picture: left, top, right, bottom
// fractions of the picture.
glm::vec4 InPicture(const SDL_FRect& part, const SDL_FRect& target, const glm::vec4& uvRect,
                    glm::bvec2 mirror) {
    // Divides by the target's size, so callers rule out an empty target first. For a target at x
    // 100 and 200 wide, a part from 150 to 200 gives 0.25 to 0.5; mirrored across, that becomes
    // 0.5 to 0.75, still with the smaller end first.
    glm::vec4 from{(part.x - target.x) / target.w, (part.y - target.y) / target.h,
                   (part.x + part.w - target.x) / target.w,
                   (part.y + part.h - target.y) / target.h};
    if (mirror.x) from = {1.0f - from.z, from.y, 1.0f - from.x, from.w};
    if (mirror.y) from = {from.x, 1.0f - from.w, from.z, 1.0f - from.y};
    // Swapped texture coordinates are put in order here, because `mirror` already accounts for the
    // swap.
    float u0 = std::min(uvRect.x, uvRect.z), u1 = std::max(uvRect.x, uvRect.z);
    float v0 = std::min(uvRect.y, uvRect.w), v1 = std::max(uvRect.y, uvRect.w);
    return {u0 + (u1 - u0) * from.x, v0 + (v1 - v0) * from.y, u0 + (u1 - u0) * from.z,
            v0 + (v1 - v0) * from.w};
}
constexpr uint64_t kFnvPrime = 1099511628211ull;
}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine), damage_(std::make_unique<DamageTracker>()) {
    ttfStarted_ = TTF_Init() == 0;  // counted: each engine starts and stops its own use
    if (!ttfStarted_) Log::Error("Text is unavailable: {0}", TTF_GetError());
    cache_ = std::make_unique<ResourceCache>(Application::ResourcesPath());
    if (!engine_.Config().headless) CreateWindowDevice();
    // With a window the last presented picture stays up, so an unchanged frame can be skipped. The
    // pointer is null again when the window's renderer could not be made.
    skipUnchanged_ = window_ != nullptr;
    // Reached when headless, and also when the window or its renderer failed: drawing then goes on
    // off screen.
    if (!device_) CreateHeadlessDevice(engine_.GetState().width, engine_.GetState().height);
}

Renderer::~Renderer() {
    // The order matters: the mask layer's textures belong to the device, so they go before it, and
    // the surface and the window go after the renderer that draws into them.
    cache_.reset();
    fonts_.reset();
    maskLayer_.reset();
    device_.reset();  // frees every SDL texture made on it
    if (target_) SDL_FreeSurface(target_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfStarted_) TTF_Quit();
}

Renderer* Renderer::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<Renderer>() : nullptr;
}

// Falls back in steps: an accelerated renderer, then the software one, then no window at all. A
// failure leaves both window_ and device_ empty, by which the constructor knows to draw off
// screen.
void Renderer::CreateWindowDevice() {
    const EngineConfig& config = engine_.Config();
    window_ =
        SDL_CreateWindow(config.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         config.width, config.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Error("No window ({0}); drawing off screen", SDL_GetError());
        return;
    }
    SetWindowIcon();
    SDL_Renderer* device = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!device) {
        Log::Warning("No accelerated renderer ({0}); using the software one", SDL_GetError());
        device = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!device) {
        Log::Error("No renderer for the window ({0}); drawing off screen", SDL_GetError());
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return;
    }
    AdoptDevice(device);
    width_ = config.width;
    height_ = config.height;
}

void Renderer::SetWindowIcon() {
    const EngineConfig& config = engine_.Config();
    if (config.windowIcon.empty()) return;
    std::filesystem::path file = config.assetsDir / config.windowIcon;
    SDL_Surface* icon = IMG_Load(file.string().c_str());
    if (!icon) {
        Log::Warning("No window icon ({0}: {1})", file.string(), IMG_GetError());
        return;
    }
    // SDL keeps a copy of the icon, so the surface can be freed at once.
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

// Serves for resizing as well: the old renderer goes before the surface it draws into, then both
// are made at the new size, at least 1 by 1. On failure device_ stays empty and Render returns
// without drawing.
void Renderer::CreateHeadlessDevice(int width, int height) {
    device_.reset();
    if (target_) SDL_FreeSurface(target_);
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* device = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    if (!device) {
        Log::Error("No off-screen renderer ({0}); nothing will be drawn", SDL_GetError());
        return;
    }
    AdoptDevice(device);
}

void Renderer::AdoptDevice(SDL_Renderer* device) {
    // The layer belongs to the device it was made on; DrawMaskedObject makes another when it next
    // needs one.
    maskLayer_.reset();
    device_ = std::shared_ptr<SDL_Renderer>(device, SDL_DestroyRenderer);
    SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(device, &info) == 0) {
        // The smaller limit serves for both directions. A reported limit of 0 counts as 4096, and
        // a larger one, say 16384, is held to 4096 too.
        int largest = std::min(info.max_texture_width, info.max_texture_height);
        maxTextureSize_ = largest > 0 ? std::min(largest, 4096) : 4096;
        softwareRasteriser_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // The software renderer draws into memory that keeps its pixels from frame to frame;
        // a graphics card's back buffer does not.
        partialRedraw_ = softwareRasteriser_;
        Log::Info("Renderer: {0}", info.name);
    }
}

FontLibrary& Renderer::Fonts() {
    // Looking for fonts walks the font folders: only done once text is first drawn.
    if (!fonts_) fonts_ = std::make_unique<FontLibrary>();
    return *fonts_;
}

SDL_FPoint Renderer::ToSdl(const glm::vec2& point) const {
    // The one place where y-up screen pixels become SDL's y-down ones.
    return {point.x, static_cast<float>(height_) - point.y};
}

// Takes on the size that Screen reports before anything is drawn. Off screen, a new size replaces
// the device, and that can fail, which is why Render looks at device_ again afterwards. While no
// size is known, the last one stays.
void Renderer::MatchScreenSize() {
    int width = Screen::Width(), height = Screen::Height();
    if (width <= 0 || height <= 0) return;
    if (!window_) {
        if (width != width_ || height != height_) CreateHeadlessDevice(width, height);
        return;
    }
    width_ = width;
    height_ = height;
    // A high-density display has more pixels than the window has points: draw in points.
    int outputWidth = 0, outputHeight = 0;
    if (SDL_GetRendererOutputSize(device_.get(), &outputWidth, &outputHeight) == 0) {
        // A window 800 points wide with 1600 output pixels gets a scale of 2, so the rest of the
        // code can go on counting in points.
        SDL_RenderSetScale(device_.get(), static_cast<float>(outputWidth) / width_,
                           static_cast<float>(outputHeight) / height_);
    }
}

// Blits and triangles filter pictures differently, so areas painted one way should not be left
// beside areas painted the other: a change is passed to the damage tracker with the next frame.
void Renderer::SetRectangleBlits(bool enabled) {
    if (enabled != rectangleBlits_) invalid_ = true;
    rectangleBlits_ = enabled;
}

void Renderer::SetPartialRedraw(bool enabled) {
    // Cannot be switched on for a graphics card, since the areas left alone rely on the pixels of
    // the frame before.
    partialRedraw_ = enabled && softwareRasteriser_;
    invalid_ = true;
}

// Gathering comes before the choice between skipping, patching and painting whole, because
// Unchanged, Whole and Areas answer from the calls it collected.
void Renderer::Render() {
    if (!device_) return;
    MatchScreenSize();
    if (!device_) return;
    // A screenshot needs a painted frame, so a waiting one keeps this frame from being skipped.
    // While an interval is running, that holds for each frame, whether a shot is due in it or not.
    bool screenshotDue = !pendingShots_.empty() || periodicInterval_ > 0;
    GatherCalls();
    if (skipUnchanged_ && !screenshotDue && damage_->Unchanged()) {
        ++unchangedFrames_;
        return;
    }
    unchangedFrames_ = 0;
    if (partialRedraw_ && !damage_->Whole()) {
        DrawChangedAreas();
    } else {
        DrawScene();
        lastDrawnPixels_ = static_cast<int64_t>(width_) * height_;
    }
    WriteDueScreenshots();
    SDL_RenderPresent(device_.get());
    if (++presentedFrames_ == 1) Log::Info("First frame presented");
}

// Runs DrawScene with signing_ set, in which the draw methods hash their arguments and the
// device's clip is left alone. The rasters chosen here are kept for the painting that follows in
// the same frame. invalid_ is used up here, so a setter called later counts for the next frame.
void Renderer::GatherCalls() {
    damage_->BeginFrame();
    ++gatheredFrames_;
    chosenRasters_.clear();
    signature_ = kFnvOffset;
    signing_ = true;
    DrawScene();
    signing_ = false;
    damage_->EndFrame(width_, height_, invalid_);
    invalid_ = false;
}

// Each area costs a full walk of the scene with the area as its base clip; what lies outside it
// returns early in DrawQuad and DrawTriangles, before any pixels are touched.
void Renderer::DrawChangedAreas() {
    lastDrawnPixels_ = 0;
    for (const SDL_Rect& area : damage_->Areas()) {
        DrawScene(&area);
        lastDrawnPixels_ += static_cast<int64_t>(area.w) * area.h;
    }
}

// Mixes raw bytes into signature_ by FNV-1a. What is signed should have no padding, whose bytes
// are indeterminate and could make equal calls look different.
void Renderer::Sign(const void* bytes, size_t size) {
    const auto* byte = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) signature_ = (signature_ ^ byte[i]) * kFnvPrime;
}

// Goes by serial, not by address, because another texture can later be made at a freed one's
// address. No texture signs as 0.
void Renderer::SignTexture(const Texture* texture) {
    uint64_t serial = texture ? texture->Serial() : 0;
    Sign(&serial, sizeof serial);
}

// Closes one call and hands its hash and pixels to the damage tracker. Whatever was signed since
// the last EndCall belongs to this call: the showShape flag of a masked object, for one, goes into
// the first call after it. `wholeOnly` marks a call that cannot be cut to an area.
void Renderer::EndCall(const SDL_Rect& area, bool wholeOnly) {
    // The same call looks different under another clip, blend or mask.
    if (!clips_.empty()) Sign(&clips_.back(), sizeof(glm::vec4));
    Sign(&blendOverride_, sizeof blendOverride_);
    Sign(&masking_, sizeof masking_);
    damage_->AddCall(signature_, area, wholeOnly);
    signature_ = kFnvOffset;
}

// The top of the clip stack as SDL pixels. On a screen 600 high, a clip with y 100 and height 50
// has its top row at 600 - 150 = 450 and ends at 500. Edges are rounded and then subtracted, so
// clips that touch stay touching.
SDL_Rect Renderer::ClipRect() const {
    if (clips_.empty()) return {0, 0, width_, height_};
    const glm::vec4& clip = clips_.back();
    SDL_FPoint topLeft = ToSdl({clip.x, clip.y + clip.w});
    SDL_FPoint bottomRight = ToSdl({clip.x + clip.z, clip.y});
    int left = static_cast<int>(std::lround(topLeft.x));
    int top = static_cast<int>(std::lround(topLeft.y));
    return {left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
            static_cast<int>(std::lround(bottomRight.y)) - top};
}

// The pixels a call can touch, cut to the screen or the current clip. Both passes go by it:
// gathering reports it as the call's area, and painting leaves out a call whose area is empty.
// Bounds that are not finite count as nowhere, since they have no meaning as an int.
SDL_Rect Renderer::CallArea(glm::vec2 low, glm::vec2 high) const {
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) ||
        !std::isfinite(high.y)) {
        return {0, 0, 0, 0};
    }
    // Whole pixels around the bounds and one more, for the edges of smoothed pictures.
    constexpr float kMargin = 1.0f;
    constexpr float kFar = 1e6f;  // beyond any screen, and still an int
    // Bounds from 10.3 to 20.6 become 10 - 1 = 9 and 21 + 1 = 22, an area 13 wide.
    glm::vec2 from = glm::clamp(glm::floor(low) - kMargin, -kFar, kFar);
    glm::vec2 to = glm::clamp(glm::ceil(high) + kMargin, -kFar, kFar);
    // y-up bounds to SDL rows.
    SDL_Rect area{static_cast<int>(from.x), height_ - static_cast<int>(to.y),
                  static_cast<int>(to.x - from.x), static_cast<int>(to.y - from.y)};
    SDL_Rect clip = ClipRect();
    SDL_Rect visible{0, 0, 0, 0};
    if (SDL_IntersectRect(&area, &clip, &visible) != SDL_TRUE) return {0, 0, 0, 0};
    return visible;
}

// onScreen takes no part in the hash: keys that differ in it alone collide, which costs a
// comparison but breaks nothing, as equal keys still hash alike.
size_t Renderer::RasterKeyHash::operator()(const RasterKey& key) const {
    size_t hash = std::hash<uint64_t>()(key.serial);
    hash ^= std::hash<float>()(key.scale) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    hash ^= std::hash<int>()(key.pixels.x * 65536 + key.pixels.y) + 0x9e3779b97f4a7c15ull +
            (hash << 6) + (hash >> 2);
    return hash;
}

// Screen pixels for each picture pixel, counting just the part shown: with u from 0.25 to 0.75, a
// picture 200 wide shows 100 pixels, and across 300 screen pixels that is a scale of 3. Anything
// but a vector picture gives 1.
float Renderer::QuadTextureScale(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                                 const glm::vec4& uvRect) {
    if (!texture || !texture->IsVector()) return 1.0f;
    glm::vec2 shown{std::abs(uvRect.z - uvRect.x) * texture->Width(),
                    std::abs(uvRect.w - uvRect.y) * texture->Height()};
    return DrawnScale(corners, shown);
}

// The gathering side of drawing a quad. It has to arrive at the same raster key as
// DrawScreenAlignedRectangle or DrawTriangles will, or painting would miss the raster chosen here
// and use one the signature knows nothing of. True means that the quad has to be painted whole.
bool Renderer::ChooseQuadRaster(Texture* texture, const std::array<glm::vec2, 4>& corners,
                                const glm::vec4& uvRect, const glm::vec4& color) {
    // The same steps as drawing the quad takes up to its picture.
    if (!texture) return false;
    float scale = QuadTextureScale(texture, corners, uvRect);
    SDL_FRect target;
    if (DrawsExactRasters() && UprightRectangle(corners, target)) {
        if (target.w <= 0.0f || target.h <= 0.0f) return false;
        glm::ivec2 drawnPixels = ToWholePixels(*texture, uvRect, target);
        if (target.w <= 0.0f || target.h <= 0.0f) return false;
        // Noted in the gathering pass alone, so the number of areas painted afterwards has no
        // bearing on it.
        if (drawnPixels.x > 0) texture->NoteDrawnSize(drawnPixels, gatheredFrames_);
        const glm::bvec2 mirror = Mirroring(corners, uvRect);
        const ChosenRaster& chosen =
            ChooseRaster(*texture, scale, drawnPixels, OnScreen(target, uvRect, mirror));
        // Cut to an area, a stretched or mirrored blit can sample its picture a fraction of a
        // pixel away from where the whole blit does: it is drawn whole. Only a whole picture
        // copied pixel for pixel is cut.
        bool pixelForPixel = drawnPixels.x > 0 && chosen.rasterSize == drawnPixels;
        // A picture drawn at 64x64 from a 64x64 raster can be cut; from a 128x128 raster it
        // cannot, nor can a bitmap, for which drawnPixels is zero.
        return mirror.x || mirror.y || !pixelForPixel;
    }
    // A turned quad goes as triangles, which ask for a whole raster by scale alone, so the same
    // key is used here. A fully transparent one draws no triangles and needs no raster.
    if (color.a > 0.0f) ChooseRaster(*texture, scale, {0, 0}, kWholePicture);
    return false;
}

// Picks a raster once for each key and signs what was picked. A picture that gets a sharper raster
// thus changes the call's signature, although its corners and colour are the same, and is painted
// again.
const Renderer::ChosenRaster& Renderer::ChooseRaster(Texture& texture, float scale,
                                                     glm::ivec2 drawnPixels,
                                                     const glm::vec4& onScreen) {
    texture.NoteDrawn(Time::FrameCount());
    RasterKey key{texture.Serial(), scale, drawnPixels, onScreen};
    const ChosenRaster* picked = Picked(texture, key);
    if (!picked) {
        // Assigns as well as inserts, because the key may already be there with a raster that the
        // texture has since let go.
        picked = &chosenRasters_.insert_or_assign(key, Acquired(texture, key)).first->second;
    }
    const ChosenRaster& chosen = *picked;
    Sign(&chosen.raster, sizeof chosen.raster);
    Sign(&chosen.rasterId, sizeof chosen.rasterId);
    Sign(&chosen.rasterSize, sizeof chosen.rasterSize);
    Sign(&chosen.origin, sizeof chosen.origin);
    Sign(&chosen.opaque, sizeof chosen.opaque);
    return chosen;
}

// The painting side of ChooseRaster: it signs nothing, as the frame's signatures are complete by
// then.
Renderer::ChosenRaster Renderer::RasterFor(Texture& texture, float scale, glm::ivec2 drawnPixels,
                                           const glm::vec4& onScreen) {
    // The gathering pass picked it (and noted the drawing); one let go since is picked again.
    const RasterKey key{texture.Serial(), scale, drawnPixels, onScreen};
    const ChosenRaster* picked = Picked(texture, key);
    return picked ? *picked : Acquired(texture, key);
}

// The entry holds a bare SDL texture pointer, which is of use just as long as the texture still
// holds that raster. The check goes by id, since an address can be taken again by a later raster.
const Renderer::ChosenRaster* Renderer::Picked(const Texture& texture, const RasterKey& key) const {
    auto found = chosenRasters_.find(key);
    if (found == chosenRasters_.end() || !texture.HoldsRaster(found->second.rasterId)) {
        return nullptr;
    }
    return &found->second;
}

Renderer::ChosenRaster Renderer::Acquired(Texture& texture, const RasterKey& key) {
    Texture::Part part = texture.AcquirePart(*this, key.scale, key.pixels, key.onScreen);
    return {part.texture, part.rasterSize, part.origin, texture.IsOpaque(), part.rasterId};
}

glm::vec4 Renderer::OnScreen(const SDL_FRect& target, const glm::vec4& uvRect,
                             glm::bvec2 mirror) const {
    // A raster need hold no more of the picture than the screen shows; one seen through a mask
    // or a scrolling view moves behind it, and is kept whole. (An area drawn again is no mask.)
    if (clips_.size() > baseClip_.size()) return kWholePicture;
    // Uses the whole screen even while one area is painted, so that each area arrives at the key
    // the gathering pass used. A target 200 wide that starts at x -50 is on screen from 0 to 150,
    // which is 0.25 to 1 of an unmirrored picture.
    glm::vec4 screen =
        Intersect({0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)},
                  {target.x, target.y, target.w, target.h});
    return InPicture({screen.x, screen.y, screen.z, screen.w}, target, uvRect, mirror);
}

glm::bvec2 Renderer::Mirroring(const std::array<glm::vec2, 4>& corners,
                               const glm::vec4& uvRect) const {
    // Mirrored once by the corners and once more by swapped texture coordinates is upright.
    const SDL_FPoint bottomLeft = ToSdl(corners[0]), topLeft = ToSdl(corners[1]);
    const SDL_FPoint topRight = ToSdl(corners[2]);
    // With the top right corner at x 10 and the top left at 60, the corners mirror the picture; u
    // running from 1 to 0 mirrors it again, and true != true gives false.
    return {(topRight.x < topLeft.x) != (uvRect.z < uvRect.x),
            (bottomLeft.y < topLeft.y) != (uvRect.w < uvRect.y)};
}

// Back to the base clip: none when the whole screen is drawn, the one area when a part is. Each
// canvas starts from it.
void Renderer::ResetClips() {
    clips_ = baseClip_;
    ApplyClip();
}

// Walks the scenes once, either gathering or painting, from back to front: background, sprites by
// sorting order, world drawers, canvases. `area` is in SDL pixels and, when given, becomes the
// base clip that each other clip is cut to.
void Renderer::DrawScene(const SDL_Rect* area) {
    baseClip_.clear();
    if (area) {
        // Clips are kept y-up.
        baseClip_.push_back({static_cast<float>(area->x),
                             static_cast<float>(height_ - area->y - area->h),
                             static_cast<float>(area->w), static_cast<float>(area->h)});
    }
    sprites_.clear();
    canvases_.clear();
    SceneManager& scenes = engine_.Scenes();
    for (size_t i = 0; i < scenes.SceneCount(); ++i) {
        for (GameObject* root : scenes.GetSceneAt(i)->RootObjects()) CollectDrawables(*root, false);
    }
    // Stable, so sprites of equal order stay in the order of the scene walk and overlap the same
    // way in both passes.
    std::stable_sort(sprites_.begin(), sprites_.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                         return a->sortingOrder < b->sortingOrder;
                     });
    Canvas::SortForDrawing(canvases_);

    // Without a camera the background is opaque black and the canvases alone are drawn on it.
    Camera* camera = MainCamera();
    SDL_Color clear = ToSdlColor(camera ? camera->backgroundColor : glm::vec4(0, 0, 0, 1));
    ResetClips();
    if (signing_) {
        // The background is a call of its own over the whole screen, so a new clear colour counts
        // as a change everywhere.
        Sign(&clear, sizeof clear);
        EndCall({0, 0, width_, height_});
    } else if (area) {
        // SDL_RenderClear takes no notice of the clip and would wipe the whole target, so an area
        // is filled instead. Blending is off for it, so that even a translucent clear colour
        // replaces the old pixels rather than mixing with them.
        SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device_.get(), clear.r, clear.g, clear.b, clear.a);
        SDL_RenderFillRect(device_.get(), area);
        SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawColor(device_.get(), clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(device_.get());
    }
    if (camera) {
        glm::mat4 worldToScreen = camera->WorldToScreenMatrix();
        for (SpriteRenderer* sprite : sprites_) {
            if (camera->SeesLayer(sprite->GetGameObject()->Layer()))
                sprite->Draw(*this, worldToScreen);
        }
        for (auto& [id, draw] : worldDrawers_) draw(*this, worldToScreen);
    }
    for (Canvas* canvas : canvases_) {
        // Fitted in the gathering pass alone, so that nothing moves between that pass and
        // painting.
        if (signing_) canvas->FitToScreen();
        ResetClips();
        DrawUiObject(*canvas->GetGameObject(), 1.0f);
    }
    baseClip_.clear();
    clips_.clear();
    if (!signing_) SDL_RenderSetClipRect(device_.get(), nullptr);
}

// Parents come before children, which sets the order among equal sorting orders. insideCanvas is
// passed by value, so it holds for what is below a canvas and not for its siblings. A canvas
// inside another is not collected, because the outer one's walk through DrawUiObject already
// reaches it and would draw it twice.
void Renderer::CollectDrawables(GameObject& object, bool insideCanvas) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled() || !component->IsAlive()) continue;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(component.get())) {
            sprites_.push_back(sprite);
        } else if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && !insideCanvas) {
            canvases_.push_back(canvas);
            insideCanvas = true;
        }
    }
    for (const auto& child : object.Children()) CollectDrawables(*child, insideCanvas);
}

// Draws an object's graphics, then its children over them. The components are gone through once
// beforehand, so a group's alpha and a mask's clip apply to the object's own graphics whatever
// order the components are in. On return the clip stack is as deep as it was.
void Renderer::DrawUiObject(GameObject& object, float alpha) {
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    size_t clipDepth = clips_.size();
    AlphaMask* alphaMask = nullptr;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled() || !component->IsAlive()) continue;
        Component* raw = component.get();
        if (auto* shape = dynamic_cast<AlphaMask*>(raw)) {
            alphaMask = shape;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(raw)) {
            // A group of 0.5 inside another of 0.5 shows at 0.25, or at 0.5 if it ignores its
            // parents.
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        } else if (auto* mask = dynamic_cast<RectMask2D*>(raw)) {
            PushClip(mask->ScreenRect());
        } else if (auto* layout = dynamic_cast<LayoutGroup*>(raw); layout && signing_) {
            // Placed once a frame, in the pass that gathers: drawing passes change nothing.
            layout->ApplyLayout();
        }
    }
    bool visible = clips_.empty() || (clips_.back().z > 0.0f && clips_.back().w > 0.0f);
    // There is one mask layer, so a mask met while another is being drawn has no effect, and its
    // object is drawn as a plain one.
    Graphic* shape = alphaMask && !masking_ ? object.GetComponent<Graphic>() : nullptr;
    if (shape && shape->IsEnabled()) {
        DrawMaskedObject(object, *shape, alphaMask->showMaskGraphic, visible ? alpha : 0.0f);
    } else if (visible) {
        if (alpha > 0.0f) {
            for (const auto& component : object.Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->IsEnabled() && graphic->IsAlive())
                    graphic->Draw(*this, alpha);
            }
        }
        // Children are visited even when fully transparent: layouts below still place them for
        // hits.
        for (const auto& child : object.Children()) DrawUiObject(*child, alpha);
    }
    while (clips_.size() > clipDepth) PopClip();
}

// Gives one rectangle in two forms: `clip`, y-up for the clip stack, and `area`, in SDL rows for
// the mask layer. A turned shape counts with its bounding box.
bool Renderer::VisibleArea(const Graphic& graphic, glm::vec4& clip, SDL_Rect& area) const {
    auto* rect = graphic.GetRectTransform();
    if (!rect) return false;
    auto corners = rect->WorldCorners();
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const auto& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    // Whole pixels around the shape, on the screen and inside the clip.
    low = glm::floor(low);
    high = glm::ceil(high);
    clip = Intersect({low.x, low.y, high.x - low.x, high.y - low.y},
                     {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)});
    if (!clips_.empty()) clip = Intersect(clip, clips_.back());
    // Cutting by a clip on fractions of a pixel can leave a sliver, which counts as nothing to
    // show.
    if (clip.z < 1.0f || clip.w < 1.0f) return false;
    SDL_FPoint topLeft = ToSdl({clip.x, clip.y + clip.w});
    area = {static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
            static_cast<int>(std::lround(clip.z)), static_cast<int>(std::lround(clip.w))};
    return area.w > 0 && area.h > 0;
}

// Draws the shape (if it is to show) and the children into the mask layer, multiplies that by the
// shape's alpha, then puts the layer on the screen. Gathering makes the same calls in the same
// order without the layer, so a change in the content or in the mask itself reaches the damage
// tracker.
void Renderer::DrawMaskedObject(GameObject& object, Graphic& shape, bool showShape, float alpha) {
    glm::vec4 clip;
    SDL_Rect area;
    if (signing_) {
        // The same calls under the same clip as drawing makes, without the layer.
        Sign(&showShape, sizeof showShape);
        if (!(alpha > 0.0f && VisibleArea(shape, clip, area))) {
            for (const auto& child : object.Children()) DrawUiObject(*child, 0.0f);
            return;
        }
        // Set before anything is drawn: EndCall signs it, and DrawUiObject goes by it to leave
        // inner masks out.
        masking_ = true;
        PushClip(clip);
        if (showShape) shape.Draw(*this, alpha);
        for (const auto& child : object.Children()) DrawUiObject(*child, alpha);
        // Stands for the drawing that ApplyShape does when painting. Without it, a mask whose
        // graphic is not shown could change its outline and leave no trace in the signatures.
        shape.Draw(*this, 1.0f);
        PopClip();
        masking_ = false;
        return;
    }
    // Made when first needed, and again once the screen has another size, since the layer is as
    // large as the screen.
    if (!maskLayer_ || !maskLayer_->Fits(width_, height_)) {
        maskLayer_ = std::make_unique<MaskLayer>(device_.get(), width_, height_);
    }
    // Begin comes last in the condition because it turns drawing to the layer: it is called just
    // when there is something to draw, and each success is followed by End below.
    bool drawn = alpha > 0.0f && VisibleArea(shape, clip, area) && maskLayer_->Begin(area);
    if (!drawn) {
        // Nothing shows, but layouts below still place their children for hits.
        for (const auto& child : object.Children()) DrawUiObject(*child, 0.0f);
        return;
    }
    masking_ = true;
    PushClip(clip);
    if (showShape) shape.Draw(*this, alpha);
    for (const auto& child : object.Children()) DrawUiObject(*child, alpha);
    maskLayer_->ApplyShape([&](SDL_BlendMode mode) {
        // 0 means no override to DrawTriangles, so plain blending is passed on as 0.
        blendOverride_ = mode == SDL_BLENDMODE_BLEND ? 0 : static_cast<int>(mode);
        // At full alpha, because the content already carries the group's: with a group at 0.5 it
        // would otherwise count twice, 0.5 x 0.5 = 0.25.
        shape.Draw(*this, 1.0f);
        blendOverride_ = 0;
    });
    PopClip();
    maskLayer_->End();
    ApplyClip();
    masking_ = false;
}

void Renderer::PushClip(const glm::vec4& screenRect) {
    // Each entry is already cut to the one below it, so the top of the stack alone is the clip in
    // force.
    clips_.push_back(clips_.empty() ? screenRect : Intersect(clips_.back(), screenRect));
    ApplyClip();
}

// Needs a PushClip before it: taking from an empty stack is undefined.
void Renderer::PopClip() {
    clips_.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (signing_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(device_.get(), nullptr);
        return;
    }
    SDL_Rect rect = ClipRect();
    SDL_RenderSetClipRect(device_.get(), &rect);
}

// Measures the lengths of the bottom and left edges, so turning a quad does not change its scale.
// The larger ratio wins, so that a stretched picture has pixels enough in both directions: 100x100
// drawn at 200x50 gives max(2, 0.5) = 2. Content without a size gives 0.
float Renderer::DrawnScale(const std::array<glm::vec2, 4>& corners,
                           const glm::vec2& contentPixels) {
    float width = glm::length(corners[3] - corners[0]);
    float height = glm::length(corners[1] - corners[0]);
    float scaleX = contentPixels.x > 0.0f ? width / contentPixels.x : 0.0f;
    float scaleY = contentPixels.y > 0.0f ? height / contentPixels.y : 0.0f;
    return std::max(scaleX, scaleY);
}

// Gathering signs the quad and picks its raster. Painting tries a rectangle blit on the software
// renderer and otherwise goes on to DrawTriangles. The corners run bottom left, top left, top
// right, bottom right, in y-up pixels; uvRect is left, top, right, bottom.
void Renderer::DrawQuad(Texture* texture, const std::array<glm::vec2, 4>& corners,
                        const glm::vec4& uvRect, const glm::vec4& color) {
    glm::vec2 low = corners[0], high = corners[0];
    for (const auto& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    SDL_Rect area = CallArea(low, high);
    if (signing_) {
        SignTexture(texture);
        Sign(corners.data(), sizeof corners);
        Sign(&uvRect, sizeof uvRect);
        Sign(&color, sizeof color);
        // Choosing the raster also signs it, so it has to come before EndCall. A quad that shows
        // nowhere chooses none.
        bool wholeOnly =
            area.w > 0 && area.h > 0 && ChooseQuadRaster(texture, corners, uvRect, color);
        EndCall(area, wholeOnly);
        return;
    }
    // Nothing of it shows in what is being drawn: not even its picture is needed.
    if (area.w <= 0 || area.h <= 0) return;
    // In the order of the corners: uvRect.w, the picture's bottom edge, goes to the two bottom
    // corners, first and last.
    std::array<glm::vec2, 4> uvs{glm::vec2(uvRect.x, uvRect.w), glm::vec2(uvRect.x, uvRect.y),
                                 glm::vec2(uvRect.z, uvRect.y), glm::vec2(uvRect.z, uvRect.w)};
    float scale = QuadTextureScale(texture, corners, uvRect);
    if (softwareRasteriser_ && rectangleBlits_ &&
        DrawScreenAlignedRectangle(texture, scale, corners, uvRect, color)) {
        return;
    }
    DrawTriangles(texture, scale, corners, uvs, quadIndices_, color);
}

// Takes edges up to 0.01 pixel out of line as straight, which absorbs float rounding. The size
// comes out positive even for mirrored corners, and Mirroring tells which way they run. A quarter
// turn is refused, since its left edge lies flat, and so is a corner that is not a number, since
// each comparison with it is false.
bool Renderer::UprightRectangle(const std::array<glm::vec2, 4>& corners, SDL_FRect& target) const {
    constexpr float kTolerance = 0.01f;
    const SDL_FPoint bottomLeft = ToSdl(corners[0]), topLeft = ToSdl(corners[1]);
    const SDL_FPoint topRight = ToSdl(corners[2]), bottomRight = ToSdl(corners[3]);
    bool upright = std::abs(bottomLeft.x - topLeft.x) < kTolerance &&
                   std::abs(bottomRight.x - topRight.x) < kTolerance &&
                   std::abs(bottomLeft.y - bottomRight.y) < kTolerance &&
                   std::abs(topLeft.y - topRight.y) < kTolerance;
    if (!upright) return false;
    target = {std::min(topLeft.x, topRight.x), std::min(topLeft.y, bottomLeft.y),
              std::abs(topRight.x - topLeft.x), std::abs(bottomLeft.y - topLeft.y)};
    return true;
}

// Rounds `target` in place and returns its size. {0, 0} means that no raster of an exact size
// applies: either the target was left as it was, or it was rounded away to nothing, so callers
// look at its size again.
glm::ivec2 Renderer::ToWholePixels(const Texture& texture, const glm::vec4& uvRect,
                                   SDL_FRect& target) {
    // A whole SVG goes to whole pixels, where it gets a raster of its drawn size once it stays
    // there: then the copy is unscaled, which is both sharper and several times faster.
    if (!texture.IsVector() || !ShowsWholePicture(uvRect)) return {0, 0};
    target = OnWholePixels(target);
    if (target.w <= 0.0f || target.h <= 0.0f) return {0, 0};
    return {static_cast<int>(target.w), static_cast<int>(target.h)};
}

// Compares the spans without their sign, so a mirrored picture, with u from 1 to 0, counts as
// whole too.
bool Renderer::ShowsWholePicture(const glm::vec4& uvRect) {
    return std::abs(std::abs(uvRect.z - uvRect.x) - 1.0f) < 1e-4f &&
           std::abs(std::abs(uvRect.w - uvRect.y) - 1.0f) < 1e-4f;
}

// Rounds just as ToWholePixels does, so a raster that PicturePreparer orders ahead has the size
// that drawing will ask for. Empty for a turned quad and for one that rounds away to nothing.
std::optional<glm::ivec4> Renderer::WholePixelRect(const std::array<glm::vec2, 4>& corners) const {
    SDL_FRect target;
    if (!UprightRectangle(corners, target) || target.w <= 0.0f || target.h <= 0.0f) return {};
    target = OnWholePixels(target);
    if (target.w <= 0.0f || target.h <= 0.0f) return {};
    return glm::ivec4(static_cast<int>(target.x), static_cast<int>(target.y),
                      static_cast<int>(target.w), static_cast<int>(target.h));
}

bool Renderer::DrawScreenAlignedRectangle(Texture* texture, float textureScale,
                                          const std::array<glm::vec2, 4>& corners,
                                          const glm::vec4& uvRect, const glm::vec4& color) {
    // The software rasteriser fills triangles pixel by pixel and samples the nearest texel;
    // its rectangle blits are many times faster and filter smoothly. A quad that is an upright
    // rectangle on screen (mirrored or not) is drawn as one; anything turned goes as triangles.
    SDL_FRect target;
    // False leaves the quad to DrawTriangles. Each later return is true, also where there is
    // nothing to draw, as triangles would not show more.
    if (!UprightRectangle(corners, target)) return false;
    if (target.w <= 0.0f || target.h <= 0.0f) return true;
    SDL_Color tint = ToSdlColor(color);
    if (!texture) {
        // An opaque fill needs no blending: a plain fill is several times faster.
        if (tint.a == 255) SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device_.get(), tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(device_.get(), &target);
        SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_BLEND);
        return true;
    }
    glm::ivec2 drawnPixels = ToWholePixels(*texture, uvRect, target);
    if (target.w <= 0.0f || target.h <= 0.0f) return true;
    const glm::bvec2 mirror = Mirroring(corners, uvRect);
    ChosenRaster chosen =
        RasterFor(*texture, textureScale, drawnPixels, OnScreen(target, uvRect, mirror));
    SDL_Texture* sdlTexture = chosen.raster;
    if (!sdlTexture) return true;
    // Only the visible part is handed over: the software blits allocate as much as they draw.
    SDL_FRect visible = target;
    if (!ClipToView(visible)) return true;
    auto pixel = [](float fraction, int size) {
        return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
    };
    const glm::vec4 shown = InPicture(visible, target, uvRect, mirror);
    const int width = chosen.rasterSize.x, height = chosen.rasterSize.y;
    // Both edges are rounded and then subtracted. Of a raster 100 wide, the right half (0.5 to 1)
    // starts at pixel 50 and is 50 wide.
    int left = pixel(shown.x, width);
    int top = pixel(shown.y, height);
    // The raster may hold just a part of the picture, so its origin is taken off: picture pixel 50
    // is at 20 in a part that starts at 30. The size is at least 1, because a sliver of an
    // enlarged picture can round to nothing: 0.50 to 0.52 of 10 pixels is 5 to 5.
    SDL_Rect source{left - chosen.origin.x, top - chosen.origin.y,
                    std::max(1, pixel(shown.z, width) - left),
                    std::max(1, pixel(shown.w, height) - top)};
    int flip = (mirror.x ? SDL_FLIP_HORIZONTAL : 0) | (mirror.y ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdlTexture, tint.a);
    // An opaque picture (a background) is copied as it is: blending it would change nothing.
    bool copyAsIs = chosen.opaque && tint.a == 255;
    if (copyAsIs) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_NONE);
    if (flip == 0) {
        SDL_RenderCopyF(device_.get(), sdlTexture, &source, &visible);
    } else {
        SDL_RenderCopyExF(device_.get(), sdlTexture, &source, &visible, 0.0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    // Tint, alpha and blend mode stay on the texture, and DrawTriangles may use the same one
    // without setting its tint, so they are put back after each copy.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    if (copyAsIs) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    return true;
}

// The general way to draw: triangles by index into y-up screen points, with texture coordinates as
// fractions; a point without one gets 0, 0. Gathering signs all of the input, and painting turns
// it into SDL vertices.
void Renderer::DrawTriangles(Texture* texture, float textureScale,
                             std::span<const glm::vec2> points, std::span<const glm::vec2> uvs,
                             std::span<const int> indices, const glm::vec4& color) {
    // Returns before signing as well, so a call with nothing to draw does not enter the frame's
    // calls.
    if (!device_ || points.empty() || indices.empty() || color.a <= 0.0f) return;
    // A place that could not be worked out (a parent scaled to nothing) is nowhere.
    bool finite = true;
    glm::vec2 low = points[0], high = points[0];
    for (const auto& point : points) {
        finite = finite && std::isfinite(point.x) && std::isfinite(point.y);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    SDL_Rect area = finite ? CallArea(low, high) : SDL_Rect{0, 0, 0, 0};
    if (signing_) {
        SignTexture(texture);
        Sign(&textureScale, sizeof textureScale);
        Sign(points.data(), points.size_bytes());
        Sign(uvs.data(), uvs.size_bytes());
        Sign(indices.data(), indices.size_bytes());
        Sign(&color, sizeof color);
        if (texture && area.w > 0 && area.h > 0) {
            ChooseRaster(*texture, textureScale, {0, 0}, kWholePicture);
        }
        EndCall(area);
        return;
    }
    // Whatever lies wholly off screen, or outside what is being drawn, costs nothing.
    if (area.w <= 0 || area.h <= 0) return;

    SDL_Texture* sdlTexture =
        texture ? RasterFor(*texture, textureScale, {0, 0}, kWholePicture).raster : nullptr;
    // Without its raster a textured shape is left out; SDL would otherwise fill the triangles with
    // the plain colour.
    if (texture && !sdlTexture) return;
    SDL_Color sdlColor = ToSdlColor(color);
    vertices_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
        vertices_[i] = SDL_Vertex{ToSdl(points[i]), sdlColor, SDL_FPoint{uv.x, uv.y}};
    }
    // Copied, because SplitLargeTriangles rewrites the list, as it also adds to the vertices.
    indices_.assign(indices.begin(), indices.end());
    if (softwareRasteriser_) SplitLargeTriangles();
    // Splitting drops what is off screen, which can be all of it.
    if (indices_.empty()) return;
    if (blendOverride_ != 0) {
        auto mode = static_cast<SDL_BlendMode>(blendOverride_);
        // SDL_RenderGeometry blends by the texture's mode when there is a texture and by the draw
        // mode when there is none, so the override is set on both, and both are put back below.
        if (sdlTexture) SDL_SetTextureBlendMode(sdlTexture, mode);
        SDL_SetRenderDrawBlendMode(device_.get(), mode);
    }
    SDL_RenderGeometry(device_.get(), sdlTexture, vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    if (blendOverride_ != 0) {
        if (sdlTexture) SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(device_.get(), SDL_BLENDMODE_BLEND);
    }
}

void Renderer::SplitLargeTriangles() {
    // SDL's software rasteriser overflows (and crashes) on large textured triangles, so with it
    // every triangle is halved along its longest edge until it is small; halves off screen go.
    splitIndices_.clear();
    // Takes whole triples; one or two indices left over at the end are dropped.
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        SplitTriangle(indices_[i], indices_[i + 1], indices_[i + 2], 0);
    }
    indices_.swap(splitIndices_);
}

// Halves the triangle at the middle of its longest edge and goes on with both halves: an edge of
// 300 becomes 150, then 75, which is under the limit of 128. The depth limit ends the recursion
// whatever the lengths are, and a triangle that reaches it is kept as it is.
void Renderer::SplitTriangle(int a, int b, int c, int depth) {
    constexpr float kLongestSafeEdge = 128.0f;
    constexpr int kDeepestSplit = 40;
    auto at = [&](int index) {
        const SDL_FPoint& p = vertices_[static_cast<size_t>(index)].position;
        return glm::vec2(p.x, p.y);
    };
    glm::vec2 pa = at(a), pb = at(b), pc = at(c);
    glm::vec2 low = glm::min(pa, glm::min(pb, pc)), high = glm::max(pa, glm::max(pb, pc));
    // Tested before each further split, so a huge triangle costs little for the parts that do not
    // show.
    if (high.x < 0.0f || high.y < 0.0f || low.x > width_ || low.y > height_) return;
    float ab = glm::length(pb - pa), bc = glm::length(pc - pb), ca = glm::length(pa - pc);
    float longest = std::max({ab, bc, ca});
    if (longest <= kLongestSafeEdge || depth >= kDeepestSplit) {
        splitIndices_.insert(splitIndices_.end(), {a, b, c});
        return;
    }
    // Rotate so that the longest edge runs from `a` to `b`.
    if (bc == longest) std::tie(a, b, c) = std::make_tuple(b, c, a);
    else if (ca == longest) std::tie(a, b, c) = std::make_tuple(c, a, b);
    // A copy, so it also takes the first corner's colour, which DrawTriangles has given to all the
    // vertices alike.
    SDL_Vertex middle = vertices_[static_cast<size_t>(a)];
    // Used up before push_back below, which can move the vertices and leave this reference
    // dangling.
    const SDL_Vertex& other = vertices_[static_cast<size_t>(b)];
    middle.position = {(middle.position.x + other.position.x) * 0.5f,
                       (middle.position.y + other.position.y) * 0.5f};
    middle.tex_coord = {(middle.tex_coord.x + other.tex_coord.x) * 0.5f,
                        (middle.tex_coord.y + other.tex_coord.y) * 0.5f};
    int m = static_cast<int>(vertices_.size());
    vertices_.push_back(middle);
    SplitTriangle(a, m, c, depth + 1);
    SplitTriangle(m, b, c, depth + 1);
}

// Ids are counted up and not handed out again, so an old id cannot remove someone else's drawer.
// Drawers run in the order they were added.
uint64_t Renderer::AddWorldDrawer(WorldDrawer drawer) {
    uint64_t id = nextWorldDrawer_++;
    worldDrawers_.emplace_back(id, std::move(drawer));
    return id;
}

// An unknown id changes nothing. DrawScene loops over this list while the drawers run, so a drawer
// must not add or remove drawers itself.
void Renderer::RemoveWorldDrawer(uint64_t id) {
    std::erase_if(worldDrawers_, [id](const auto& entry) { return entry.first == id; });
}

// The first active camera tagged MainCamera wins, wherever it stands in the list; failing that the
// first active one, and null if there is none. References whose camera is gone are passed over.
Camera* Renderer::MainCamera() const {
    Camera* first = nullptr;
    for (const auto& ref : cameras_) {
        Camera* camera = ref.Get();
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        if (camera->GetGameObject()->Tag() == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

// Removed first, so a camera is not in the list twice; adding one again moves it to the end,
// behind the others in MainCamera's choice.
void Renderer::AddCamera(Camera* camera) {
    RemoveCamera(camera);
    cameras_.push_back(camera);
}

// Also clears out references to cameras that no longer exist.
void Renderer::RemoveCamera(Camera* camera) {
    std::erase_if(cameras_, [&](const Ref<Camera>& ref) { return !ref || ref.Get() == camera; });
}

// Cuts `rect`, in SDL pixels, to the screen and the clip. It is overwritten even when the answer
// is false, that is, when nothing of it is left.
bool Renderer::ClipToView(SDL_FRect& rect) const {
    glm::vec4 view{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    if (!clips_.empty()) {
        // The clip in SDL's rows, on whole pixels as the device clips: a picture on whole
        // pixels is then cut on whole pixels and copied unscaled.
        SDL_Rect clip = ClipRect();
        view = Intersect(view, {static_cast<float>(clip.x), static_cast<float>(clip.y),
                                static_cast<float>(clip.w), static_cast<float>(clip.h)});
    }
    glm::vec4 visible = Intersect(view, {rect.x, rect.y, rect.w, rect.h});
    rect = {visible.x, visible.y, visible.z, visible.w};
    return visible.z > 0.0f && visible.w > 0.0f;
}

// The size is that of the device's output, which on a high-density display is larger than width_
// by height_. Any failure gives an empty frame, which WritePng reports and does not save.
Frame Renderer::ReadBackBuffer() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(device_.get(), &width, &height) != 0 || width <= 0 || height <= 0)
        return {};
    Frame frame{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    // RGBA32 means the bytes lie as red, green, blue, alpha on any machine. Rows follow each other
    // without gaps, hence width * 4.
    if (SDL_RenderReadPixels(device_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(),
                             width * 4) != 0) {
        Log::Error("The frame cannot be read: {0}", SDL_GetError());
        return {};
    }
    return frame;
}

// Off screen, the surface still holds what was last drawn, so it is read as it is.
Frame Renderer::CaptureFrame() {
    if (!device_) return {};
    // A window's back buffer is undefined after presenting: draw the frame again to read it.
    if (window_) DrawScene();
    return ReadBackBuffer();
}

bool Renderer::WritePng(const Frame& frame, const std::filesystem::path& path) {
    if (!frame) {
        Log::Error("No frame to save as '{0}'", path.string());
        return false;
    }
    std::error_code error;
    // A failure here is not reported by itself: the save below then fails and logs it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    // SDL only reads the pixels through this surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(frame.rgba.data()), frame.width, frame.height, 32, frame.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    bool saved = surface && IMG_SavePNG(surface, path.string().c_str()) == 0;
    // The surface does not own the pixels, so freeing it leaves the frame's alone. SDL accepts
    // null here.
    SDL_FreeSurface(surface);
    if (!saved) {
        Log::Error("Screenshot '{0}' cannot be written: {1}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path) {
    return WritePng(CaptureFrame(), path);
}

// The path waits for the next frame that Render draws, and keeps that frame from being skipped as
// unchanged.
void Renderer::SaveScreenshotAfterFrame(const std::filesystem::path& path) {
    pendingShots_.push_back(path);
}

void Renderer::SaveScreenshotsEvery(double intervalSeconds, const std::filesystem::path& folder) {
    // With an interval of 0, the loop that catches up in WriteDueScreenshots would not end.
    if (intervalSeconds <= 0) {
        Log::Warning("Screenshot interval must be positive (got {0}); none will be taken",
                     intervalSeconds);
        return;
    }
    periodicInterval_ = intervalSeconds;
    periodicFolder_ = folder;
    // The first shot is due at once, with the next frame. Numbering starts at 1 again, so a second
    // series in the same folder replaces files of the same name.
    nextPeriodicShot_ = Time::TimeSinceStart();
    periodicCount_ = 0;
}

void Renderer::StopPeriodicScreenshots() { periodicInterval_ = 0; }

// One read of the frame serves each waiting path and the periodic shot alike.
void Renderer::WriteDueScreenshots() {
    bool periodicDue = periodicInterval_ > 0 && Time::TimeSinceStart() >= nextPeriodicShot_;
    if (pendingShots_.empty() && !periodicDue) return;
    // Read straight from the frame just drawn, before it is presented.
    Frame frame = ReadBackBuffer();
    for (const auto& path : pendingShots_) WritePng(frame, path);
    pendingShots_.clear();
    // Shots missed during a long frame are not made up: at an interval of 1, with the next one due
    // at 5 and the time at 7.4, one file is written and the next is due at 8.
    if (periodicDue) {
        char name[32];
        // Even a count of ten digits fits: 11 + 10 + 4 characters and the closing zero make 26 of
        // the 32.
        std::snprintf(name, sizeof(name), "screenshot_%05d.png", ++periodicCount_);
        WritePng(frame, periodicFolder_ / name);
        while (nextPeriodicShot_ <= Time::TimeSinceStart()) nextPeriodicShot_ += periodicInterval_;
    }
}

}  // namespace engine
