#pragma once

#include <cstdint>
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// A picture ready for drawing. Raster pictures (PNG, JPEG, or pixels made in code) are uploaded
// once; an SVG keeps its source and is rasterised near the size it is drawn at, in a few size
// steps, holding at most a few rasters at a time. The SDL texture belongs to the renderer that
// drew it; after that renderer is gone the picture uploads itself again to the next one.
class Texture {
public:
    // Decodes PNG, JPEG or SVG bytes; nullptr (and one warning naming `name`) when they are none
    // or are an SVG text cut short.
    static std::shared_ptr<Texture> FromBytes(std::vector<uint8_t> bytes, std::string name);
    // Pixels made in code: RGBA, 8 bits a channel, rows from the top; nullptr (and a warning)
    // when `rgba` does not hold width × height pixels.
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               const std::vector<uint8_t>& rgba, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return name_; }
    // Unique to this picture among every picture made in this run (addresses may be reused).
    uint64_t Serial() const { return serial_; }
    // Native size in pixels (for an SVG, its own width and height).
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsVector() const { return vector_; }
    // Whether every pixel is fully opaque (then it may be copied without blending); for an SVG,
    // of the raster handed out last.
    bool IsOpaque() const { return opaque_; }

    // The rasters currently held and the size of the one handed out last (for checks).
    size_t RasterCount() const { return rasters_.size(); }
    glm::ivec2 LastRasterSize() const { return lastRasterSize_; }
    // The bytes of pixels the rasters hold (a raster may hold only the part that was on screen).
    size_t RasterBytes() const;

    // At most this many SVG rasters are kept per texture, or while all of them together hold
    // no more than kSmallRasterBytes, up to kMaxSmallRasters: rounding draws one small picture
    // at sizes a pixel apart here and there, which would else be made again every frame.
    static constexpr size_t kMaxRasters = 3;
    static constexpr size_t kMaxSmallRasters = 8;
    static constexpr size_t kSmallRasterBytes = 1 << 20;

    // SVG pixels at exactly `size`, as drawing makes them; nullptr when they cannot be made (the
    // reason is in IMG_GetError). Touches no texture, so any thread may call it.
    using Pixels = std::shared_ptr<SDL_Surface>;
    static Pixels RasteriseSvg(const std::vector<uint8_t>& svg, glm::ivec2 size);
    // The encoded source (empty for pixels made in code).
    const std::vector<uint8_t>& Source() const { return bytes_; }
    // A raster of exactly `size` made ahead of its first draw (elsewhere, maybe still being
    // made). When drawing next wants a raster of exactly that size it takes this one, waiting
    // for it if need be, instead of rasterising; nothing else about drawing changes.
    // A large one is uploaded ahead holding only the part `onScreen` (left, top, right, bottom
    // pixels; all of it when left out), which drawing takes as long as it needs no more.
    void ExpectRaster(glm::ivec2 size, std::shared_future<Pixels> pixels,
                      std::optional<glm::ivec4> onScreen = std::nullopt);
    // On the software renderer, makes the empty texture that a large raster of `size` expected
    // next is uploaded into (holding the part `onScreen`, as UploadExpectedRaster keeps), before
    // the raster's pixels are made: the two are then never both wholly in memory.
    void ReserveUpload(Renderer& renderer, glm::ivec2 size, std::optional<glm::ivec4> onScreen);
    // The size of the raster drawing makes for this SVG drawn at `scale` × its native size while
    // it holds none, when it does not ask for whole pixels (turned, or on a graphics card).
    glm::ivec2 FirstStepRasterSize(float scale, int maxSize) const;
    // Uploads one expected raster whose pixels are ready; false when none was waiting.
    bool UploadExpectedRaster(Renderer& renderer);
    // Forgets the expected rasters not taken yet.
    void DropExpectedRasters();
    size_t ExpectedRasterCount() const { return expected_.size(); }
    // Lets go of every raster, held or expected; the next drawing makes what it needs again.
    void ReleaseRasters();
    // The frame (Time::FrameCount) in which drawing last chose a raster of it; 0 before.
    uint64_t LastDrawnFrame() const { return lastDrawnFrame_; }

private:
    friend class Renderer;  // draws with the SDL texture
    friend class Text;      // hands over the surface its text was rendered to

    // Takes ownership of a surface of pixels (any format); nullptr when `surface` is null.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // The SDL texture for drawing at `scale` × the native size on `renderer` (created on first
    // use); nullptr when it cannot be made (logged once). `drawnPixels`, when known, is the
    // whole-pixel size the picture is drawn at: an SVG drawn at one size frame after frame gets
    // a raster of exactly that size, which the software renderer copies without scaling.
    SDL_Texture* Acquire(Renderer& renderer, float scale, glm::ivec2 drawnPixels = {0, 0});
    // The sizes an SVG is drawn at in `frame` (counted by the renderer), told before it is
    // drawn: a size drawn in two frames running gets a raster of exactly that size. The rule
    // goes by frames, not by calls, so it holds whichever calls are drawn again.
    void NoteDrawnSize(glm::ivec2 drawnPixels, uint64_t frame);
    // Whether the raster of this id (Part::rasterId) is one this picture still holds. (An SDL
    // texture's address says less: a raster made after another was let go may get its address.)
    bool HoldsRaster(uint64_t rasterId) const;
    void NoteDrawn(uint64_t frame) { lastDrawnFrame_ = frame; }

    // An SDL texture that holds the part of a raster of `rasterSize` pixels from `origin` on.
    struct Part {
        SDL_Texture* texture = nullptr;
        glm::ivec2 rasterSize{0};
        glm::ivec2 origin{0};
        uint64_t rasterId = 0;  // of this picture's raster that `texture` is; 0 for none
    };
    // As Acquire, for a picture of which only `onScreen` can be seen (fractions of its width
    // and height from its top-left corner: left, top, right, bottom). A raster of the drawn size
    // then holds only that part, for as long as what is shown stays inside it.
    Part AcquirePart(Renderer& renderer, float scale, glm::ivec2 drawnPixels,
                     const glm::vec4& onScreen);

    struct Raster {
        int step = 0;        // rasterised at 2^(step/2) × the native size, unless exact
        bool exact = false;  // made at a drawn size, used only at that size
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0};
        uint64_t lastUse = 0;
        bool opaque = false;
        // The size the decoder made, which may fall short of `size` when the picture is drawn
        // at another shape than its own, and the part of it the texture holds (left, top,
        // right, bottom pixels).
        glm::ivec2 made{0};
        glm::ivec4 held{0};
        uint64_t id = 0;  // given when it is kept, never given again by this picture
    };
    Texture(std::string name, bool vector, int width, int height);

    void BindTo(const std::shared_ptr<SDL_Renderer>& device);
    void DropRasters();
    Part AcquireRaster(SDL_Renderer* device);
    Part AcquireVector(SDL_Renderer* device, float scale, int maxSize);
    // The raster of exactly the drawn size, once it is drawn at that size two frames running;
    // it holds at least the part `needed` (left, top, right, bottom pixels).
    Raster* ExactRaster(SDL_Renderer* device, glm::ivec2 drawnPixels, int maxSize,
                        const glm::ivec4& needed);
    Raster* MakeVectorRaster(SDL_Renderer* device, int step, int maxSize);
    // `scale` limited to what a raster can be; the step of the smallest raster sharp enough for
    // it; the size of a step's raster.
    float WantedScale(float scale, int maxSize) const;
    static int StepFor(float wanted);
    glm::ivec2 StepSize(int step, int maxSize) const;
    Raster* MakeRaster(SDL_Renderer* device, glm::ivec2 size, int step, bool exact,
                       const glm::ivec4& held);
    // Fills `raster` (its size asked for) from the expected raster of its size, uploaded ahead
    // or uploaded now; false when none is expected.
    bool TakeExpectedRaster(SDL_Renderer* device, const glm::ivec4& held, Raster& raster);
    // Fills `raster` from pixels of its size, uploading the part `held` of them (into the texture
    // reserved for it, if any). The pixels are spent by it: their memory may be given back as
    // they are moved, and they are freed after.
    bool UploadRaster(SDL_Renderer* device, SDL_Surface* pixels, const glm::ivec4& held,
                      Raster& raster);
    Part HandOut(Raster& raster);
    // An SDL texture of the part `held` (left, top, right, bottom pixels) of the surface, `into`
    // the empty one given if it fits; with `spent` the surface is freed after it, and its memory
    // may be given back as it is moved.
    SDL_Texture* Upload(SDL_Renderer* device, SDL_Surface* surface, const glm::ivec4& held,
                        SDL_Texture* into, bool spent);
    // The part a raster of `size` made ahead keeps: only what the screen shows of a large one.
    static glm::ivec4 PartKeptAhead(glm::ivec2 size, const std::optional<glm::ivec4>& onScreen);
    // An empty texture (software renderer only), made before the pixels of a large raster of
    // `size`, to upload their part `held` into; taken by the upload of that raster.
    void Reserve(SDL_Renderer* device, glm::ivec2 size, const glm::ivec4& held);
    SDL_Texture* TakeReserved(glm::ivec2 size, const glm::ivec4& held);
    void DropReserved();

    std::string name_;
    uint64_t serial_;
    bool vector_;
    int width_;
    int height_;
    // The encoded source, kept so an SVG can be rasterised again and a raster re-uploaded.
    std::vector<uint8_t> bytes_;
    // Decoded pixels waiting for upload; kept after it only when there are no bytes to decode.
    SDL_Surface* pixels_ = nullptr;
    std::weak_ptr<SDL_Renderer> device_;
    std::vector<Raster> rasters_;
    uint64_t lastRasterId_ = 0;
    struct Expected {
        glm::ivec2 size{0};
        std::shared_future<Pixels> pixels;
        std::optional<glm::ivec4> onScreen;
        SDL_Texture* texture = nullptr;  // uploaded ahead to device_
        glm::ivec2 made{0};              // the size of what was uploaded, and the part it holds
        glm::ivec4 held{0};
        bool opaque = false;
    };
    std::vector<Expected> expected_;
    struct Reserved {
        glm::ivec2 size{0};
        glm::ivec4 held{0};
        SDL_Texture* texture = nullptr;
    };
    std::vector<Reserved> reserved_;
    uint64_t useCounter_ = 0;
    glm::ivec2 lastRasterSize_{0};
    uint64_t notedFrame_ = 0;
    uint64_t lastDrawnFrame_ = 0;
    std::vector<glm::ivec2> sizesThisFrame_;
    std::vector<glm::ivec2> sizesLastFrame_;
    bool opaque_ = false;
    bool failureLogged_ = false;
    // Whether a raster of the drawn size may hold only the part on screen; off for good once
    // the picture showed a part outside it (it moves: a raster of the whole serves it best).
    bool cropping_ = true;
};

}  // namespace engine
