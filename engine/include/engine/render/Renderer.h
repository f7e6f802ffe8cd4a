#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/render/Frame.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Rect;

namespace engine {

class Camera;
class Canvas;
class DamageTracker;
class Engine;
class FontLibrary;
class GameObject;
class Graphic;
class MaskLayer;
class ResourceCache;
class SpriteRenderer;
class Texture;

// Draws every frame: the world sprites seen by the main camera, then the overlay canvases.
// With a window it draws there (accelerated when possible); headless it draws into a surface in
// memory with the software renderer, so tests and screenshots see exactly what a player would.
// Everything is handed to it in y-up screen pixels; the flip to SDL's y-down happens in ToSdl.
class Renderer : public EngineSystem {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the current engine, or nullptr.
    static Renderer* Current();

    void Render() override;

    // Screenshots as PNG. SaveScreenshot writes the last frame now; the others write at the end
    // of drawing (the next frame, or every `intervalSeconds` of game time into numbered files
    // screenshot_00001.png, ... in `folder`). Folders are created as needed.
    bool SaveScreenshot(const std::filesystem::path& path);
    void SaveScreenshotAfterFrame(const std::filesystem::path& path);
    void SaveScreenshotsEvery(double intervalSeconds, const std::filesystem::path& folder);
    void StopPeriodicScreenshots();
    // The last frame's pixels.
    Frame CaptureFrame();

    // Drawing, for graphics and sprite renderers. Corners are bottom-left, top-left, top-right,
    // bottom-right in y-up screen pixels; `uvRect` is left, top, right, bottom texture
    // coordinates. A null texture draws a plain colour.
    void DrawQuad(Texture* texture, const std::array<glm::vec2, 4>& corners,
                  const glm::vec4& uvRect, const glm::vec4& color);
    // An indexed triangle list; `textureScale` is the drawn size over the texture's native size.
    void DrawTriangles(Texture* texture, float textureScale, std::span<const glm::vec2> points,
                       std::span<const glm::vec2> uvs, std::span<const int> indices,
                       const glm::vec4& color);
    // How many screen pixels one content pixel takes when `contentPixels` are drawn over `corners`.
    static float DrawnScale(const std::array<glm::vec2, 4>& corners,
                            const glm::vec2& contentPixels);

    // World drawing that is not a SpriteRenderer (particle systems): called every frame after the
    // sprites, in the order added, with the main camera's world-to-screen matrix, until removed.
    using WorldDrawer = std::function<void(Renderer&, const glm::mat4& worldToScreen)>;
    uint64_t AddWorldDrawer(WorldDrawer drawer);
    void RemoveWorldDrawer(uint64_t id);

    // The main camera: the enabled one tagged "MainCamera", else the first enabled one.
    Camera* MainCamera() const;
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);

    // Whether the software renderer may draw upright rectangles with its fast blits (the
    // default). Off, every quad goes as triangles, exactly as on a graphics card.
    void SetRectangleBlits(bool enabled);
    // Whether upright whole SVG pictures are drawn from rasters of their exact size in whole
    // pixels (the software renderer's blits).
    bool DrawsExactRasters() const { return softwareRasteriser_ && rectangleBlits_; }
    // The whole pixels (SDL's: left, top, width, height) an upright quad is drawn on by those
    // blits, rounded as they round them; nothing when the quad is turned or empty.
    std::optional<glm::ivec4> WholePixelRect(const std::array<glm::vec2, 4>& corners) const;
    // Whether texture coordinates span the whole picture (mirrored or not), which only then is
    // drawn from a raster of its exact size.
    static bool ShowsWholePicture(const glm::vec4& uvRect);

    // Every frame first gathers what it would draw, call by call (pictures, places, colours,
    // clips), in a pass that draws nothing, and compares it with the last frame.
    // Whether a frame that would draw exactly what the last one drew is neither drawn nor
    // presented again (the default with a window; headless frames are always presented, for
    // screenshots).
    void SetSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
    // Frames in a row skipped so as unchanged; 0 after a frame that was drawn.
    int UnchangedFrames() const { return unchangedFrames_; }
    // Whether only the screen areas that changed are drawn again, the rest kept from the last
    // frame (the default with the software renderer, whose drawing stays in place between
    // frames). Off, every frame is drawn whole.
    void SetPartialRedraw(bool enabled);
    // Screen pixels drawn by the last frame (all of them when it was drawn whole, none when it
    // was unchanged), for measuring.
    int64_t LastDrawnPixels() const { return lastDrawnPixels_; }
    // The next frame is drawn whatever it holds (the window was uncovered, say).
    void Invalidate() { invalid_ = true; }
    // Frames drawn and presented so far.
    uint64_t PresentedFrames() const { return presentedFrames_; }

    // Size of the drawing area in screen pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasWindow() const { return window_ != nullptr; }
    int MaxTextureSize() const { return maxTextureSize_; }
    FontLibrary& Fonts();
    ResourceCache& Cache() { return *cache_; }

private:
    friend class Texture;  // uploads its pictures to the device

    std::shared_ptr<SDL_Renderer> Device() const { return device_; }
    void CreateWindowDevice();
    void SetWindowIcon();
    void CreateHeadlessDevice(int width, int height);
    void AdoptDevice(SDL_Renderer* device);
    void MatchScreenSize();
    // The whole screen, or only `area` (SDL pixels) over what is there.
    void DrawScene(const SDL_Rect* area = nullptr);
    // The signing pass: hands every drawing call of this frame to the damage tracker.
    void GatherCalls();
    void DrawChangedAreas();
    void Sign(const void* bytes, size_t size);
    void SignTexture(const Texture* texture);
    // Ends one drawing call of the signing pass: its fingerprint and the area it can touch.
    void EndCall(const SDL_Rect& area, bool wholeOnly = false);
    // The SDL pixels a call with these y-up screen bounds can touch, inside the current clip.
    SDL_Rect CallArea(glm::vec2 low, glm::vec2 high) const;
    SDL_Rect ClipRect() const;
    // The signing pass picks the raster of every picture drawn, for every call in every frame
    // whichever parts are drawn again, so pictures get the same rasters as if all were drawn;
    // the raster is part of the call's fingerprint. The drawing pass takes the one picked.
    // Returns whether the quad is drawn by a rectangle blit that must not be cut.
    bool ChooseQuadRaster(Texture* texture, const std::array<glm::vec2, 4>& corners,
                          const glm::vec4& uvRect, const glm::vec4& color);
    struct ChosenRaster {
        SDL_Texture* raster = nullptr;
        glm::ivec2 rasterSize{0};  // of the whole raster, of which `raster` may hold a part
        glm::ivec2 origin{0};      // where that part starts in it
        bool opaque = false;
        uint64_t rasterId = 0;  // the picture's own name for the raster (Texture::HoldsRaster)
    };
    // `onScreen`: the part of the picture the screen shows (fractions: left, top, right,
    // bottom), which is all a large raster needs to hold.
    const ChosenRaster& ChooseRaster(Texture& texture, float scale, glm::ivec2 drawnPixels,
                                     const glm::vec4& onScreen);
    ChosenRaster RasterFor(Texture& texture, float scale, glm::ivec2 drawnPixels,
                           const glm::vec4& onScreen);
    // Whether an upright quad shows its picture mirrored, left to right and top to bottom.
    glm::bvec2 Mirroring(const std::array<glm::vec2, 4>& corners, const glm::vec4& uvRect) const;
    glm::vec4 OnScreen(const SDL_FRect& target, const glm::vec4& uvRect, glm::bvec2 mirror) const;
    static float QuadTextureScale(const Texture* texture, const std::array<glm::vec2, 4>& corners,
                                  const glm::vec4& uvRect);
    void ResetClips();
    void CollectDrawables(GameObject& object, bool insideCanvas);
    void DrawWorld();
    void DrawUiObject(GameObject& object, float alpha);
    // An object with an AlphaMask: its children through the shape of its graphic.
    void DrawMaskedObject(GameObject& object, Graphic& shape, bool showShape, float alpha);
    // The screen rectangle (SDL pixels) a graphic covers inside the current clip; false if none.
    bool VisibleArea(const Graphic& graphic, glm::vec4& clip, SDL_Rect& area) const;
    void PushClip(const glm::vec4& screenRect);
    void PopClip();
    void ApplyClip();
    void WriteDueScreenshots();
    bool WritePng(const Frame& frame, const std::filesystem::path& path);
    Frame ReadBackBuffer();
    // The upright screen rectangle (SDL pixels) a quad covers; false when it is turned.
    bool UprightRectangle(const std::array<glm::vec2, 4>& corners, SDL_FRect& target) const;
    // A whole SVG's target moved to whole pixels, and the size it is drawn at; 0 when the
    // picture is drawn at no size of its own (a raster picture, or a part of one).
    static glm::ivec2 ToWholePixels(const Texture& texture, const glm::vec4& uvRect,
                                    SDL_FRect& target);
    bool DrawScreenAlignedRectangle(Texture* texture, float textureScale,
                                    const std::array<glm::vec2, 4>& corners,
                                    const glm::vec4& uvRect, const glm::vec4& color);
    // Cuts an SDL rectangle to the screen and the current clip; false when nothing is left.
    bool ClipToView(SDL_FRect& rect) const;
    void SplitLargeTriangles();
    void SplitTriangle(int a, int b, int c, int depth);
    SDL_FPoint ToSdl(const glm::vec2& point) const;

    Engine& engine_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless drawing target
    std::shared_ptr<SDL_Renderer> device_;
    int width_ = 0;
    int height_ = 0;
    int maxTextureSize_ = 4096;
    bool ttfStarted_ = false;
    bool softwareRasteriser_ = false;
    bool rectangleBlits_ = true;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<ResourceCache> cache_;
    std::vector<Ref<Camera>> cameras_;
    std::unique_ptr<MaskLayer> maskLayer_;
    bool masking_ = false;
    // While a mask's shape is drawn on a device that blends it itself: the SDL blend mode that
    // multiplies alpha; 0 otherwise.
    int blendOverride_ = 0;
    bool skipUnchanged_ = false;
    bool partialRedraw_ = false;
    bool signing_ = false;  // the pass that gathers what a frame draws, drawing nothing
    bool invalid_ = true;
    uint64_t signature_ = 0;  // of the drawing call being gathered
    std::unique_ptr<DamageTracker> damage_;
    std::vector<glm::vec4> baseClip_;  // the area being drawn again, when not the whole screen
    int64_t lastDrawnPixels_ = 0;
    uint64_t gatheredFrames_ = 0;
    // The rasters picked this frame, by picture serial, scale, drawn size and part on screen.
    struct RasterKey {
        uint64_t serial = 0;
        float scale = 0.0f;
        glm::ivec2 pixels{0};
        glm::vec4 onScreen{0.0f};
        bool operator==(const RasterKey& other) const = default;
    };
    struct RasterKeyHash {
        size_t operator()(const RasterKey& key) const;
    };
    std::unordered_map<RasterKey, ChosenRaster, RasterKeyHash> chosenRasters_;
    // The raster picked this frame for the key, if the picture still holds it.
    const ChosenRaster* Picked(const Texture& texture, const RasterKey& key) const;
    // The raster the picture hands out for the key now.
    ChosenRaster Acquired(Texture& texture, const RasterKey& key);
    uint64_t presentedFrames_ = 0;
    int unchangedFrames_ = 0;
    std::vector<std::pair<uint64_t, WorldDrawer>> worldDrawers_;
    uint64_t nextWorldDrawer_ = 1;

    // Reused every frame, so drawing allocates nothing once warmed up.
    std::vector<SpriteRenderer*> sprites_;
    std::vector<Canvas*> canvases_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> splitIndices_;
    std::vector<glm::vec4> clips_;
    std::array<int, 6> quadIndices_{0, 1, 2, 0, 2, 3};

    std::vector<std::filesystem::path> pendingShots_;
    std::filesystem::path periodicFolder_;
    double periodicInterval_ = 0;
    double nextPeriodicShot_ = 0;
    int periodicCount_ = 0;
};

}  // namespace engine
