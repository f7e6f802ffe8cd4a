#include "engine/render/PicturePreparer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AlphaMask.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "render/RasterWorker.h"

namespace engine {
namespace {
// Uploads stop for the frame once they have taken this long (after the first).
constexpr double kUploadMillisecondsPerFrame = 3.0;

// Two threads make a page's pictures within the loading view's pause even on a slow machine;
// each more would keep its own malloc arena for little gain.
int WorkerThreads() {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

bool WholePicture(const Sprite& sprite) {
    glm::vec4 uv = sprite.UvRect();
    return std::abs(std::abs(uv.z - uv.x) - 1.0f) < 1e-4f &&
           std::abs(std::abs(uv.w - uv.y) - 1.0f) < 1e-4f;
}

// The whole pixels an upright rectangle covers on a screen `screenHeight` pixels high, rounded
// as the renderer's rectangle blits round them; (0, 0) when the rectangle is turned or empty.
// The pixels of a picture drawn upright and unmirrored over `corners` that a screen of `screen`
// pixels shows (left, top, right, bottom, two pixels more on each side); all of them otherwise.
glm::ivec4 PartOnScreen(const std::array<glm::vec2, 4>& corners, glm::ivec2 size,
                        glm::ivec2 screen) {
    const glm::ivec4 whole{0, 0, size.x, size.y};
    bool unmirrored = corners[3].x > corners[0].x && corners[1].y > corners[0].y;
    if (!unmirrored) return whole;
    constexpr int kMargin = 2;
    // Corners are y-up; the raster's rows run from the top.
    const int left = static_cast<int>(std::round(corners[0].x));
    const int top = screen.y - static_cast<int>(std::round(corners[1].y));
    glm::ivec4 part{std::max(0, -left - kMargin), std::max(0, -top - kMargin),
                    std::min(size.x, screen.x - left + kMargin),
                    std::min(size.y, screen.y - top + kMargin)};
    if (part.z <= part.x || part.w <= part.y) return whole;
    return part;
}

glm::ivec2 WholePixelSize(const std::array<glm::vec2, 4>& corners, int screenHeight) {
    constexpr float kTolerance = 0.01f;
    auto down = [&](glm::vec2 point) {
        return glm::vec2(point.x, static_cast<float>(screenHeight) - point.y);
    };
    glm::vec2 bottomLeft = down(corners[0]), topLeft = down(corners[1]);
    glm::vec2 topRight = down(corners[2]), bottomRight = down(corners[3]);
    bool upright = std::abs(bottomLeft.x - topLeft.x) < kTolerance &&
                   std::abs(bottomRight.x - topRight.x) < kTolerance &&
                   std::abs(bottomLeft.y - bottomRight.y) < kTolerance &&
                   std::abs(topLeft.y - topRight.y) < kTolerance;
    if (!upright) return {0, 0};
    float x = std::min(topLeft.x, topRight.x), y = std::min(topLeft.y, bottomLeft.y);
    float width = std::abs(topRight.x - topLeft.x), height = std::abs(bottomLeft.y - topLeft.y);
    if (width <= 0.0f || height <= 0.0f) return {0, 0};
    float left = std::round(x), top = std::round(y);
    glm::ivec2 size{static_cast<int>(std::round(x + width) - left),
                    static_cast<int>(std::round(y + height) - top)};
    return size.x > 0 && size.y > 0 ? size : glm::ivec2(0, 0);
}
}  // namespace

PicturePreparer::PicturePreparer(Engine& engine) : engine_(engine) {}

PicturePreparer::~PicturePreparer() = default;

void PicturePreparer::Prepare(GameObject& root) {
    if (root.IsDestroyed()) return;
    PrepareObject(root, root, 1.0f, false);
}

void PicturePreparer::SwitchedOn(GameObject& root) {
    for (auto& planned : planned_) {
        if (planned.root.Get() == &root) planned.deadline = Time::FrameCount() + kFramesToTake;
    }
}

void PicturePreparer::PrepareObject(GameObject& root, GameObject& object, float alpha,
                                    bool clipped) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
        }
    }
    // What a mask or a scrolling view shows moves behind it: drawing keeps such a picture whole.
    const bool clipsChildren = clipped || object.GetComponent<RectMask2D>() != nullptr ||
                               object.GetComponent<AlphaMask>() != nullptr;
    if (alpha > 0.0f) {
        for (const auto& component : object.Components()) {
            auto* image = dynamic_cast<Image*>(component.get());
            if (!image || !image->IsEnabled() || !image->sprite || image->color.a <= 0.0f) continue;
            if (image->type != Image::Type::Simple && image->fillAmount < 1.0f) continue;
            const std::shared_ptr<Texture>& texture = image->sprite->GetTexture();
            if (texture && texture->IsVector() && WholePicture(*image->sprite) &&
                image->GetRectTransform()) {
                Foresee(root, texture, image->DrawnCorners(), clipped);
            }
        }
    }
    for (const auto& child : object.Children()) {
        if (child->ActiveSelf() && !child->IsDestroyed()) {
            PrepareObject(root, *child, alpha, clipsChildren);
        }
    }
}

void PicturePreparer::Foresee(GameObject& root, const std::shared_ptr<Texture>& texture,
                              const std::array<glm::vec2, 4>& corners, bool clipped) {
    auto* renderer = engine_.GetSystem<Renderer>();
    if (!renderer) return;
    // The first image met here is the first drawn, and the size drawing makes a picture's first
    // raster at follows from where that one lands.
    if (texture->RasterCount() > 0 || texture->ExpectedRasterCount() > 0) return;
    const int maxSize = renderer->MaxTextureSize();
    // The software renderer's blits draw an upright picture from a raster of its whole pixels;
    // anything else is drawn from a raster of a step near its scale.
    glm::ivec2 size = renderer->DrawsExactRasters() ? WholePixelSize(corners, renderer->Height())
                                                    : glm::ivec2(0, 0);
    // A raster of the drawn size need hold only what the screen shows of it.
    glm::ivec4 part = size.x > 0 && !clipped
                          ? PartOnScreen(corners, size, {renderer->Width(), renderer->Height()})
                          : glm::ivec4(0, 0, size.x, size.y);
    if (size.x <= 0) {
        glm::vec2 native(static_cast<float>(texture->Width()),
                         static_cast<float>(texture->Height()));
        size = texture->FirstStepRasterSize(Renderer::DrawnScale(corners, native), maxSize);
    }
    if (size.x <= 0 || size.y <= 0 || size.x > maxSize || size.y > maxSize) return;
    if (!worker_) worker_ = std::make_unique<RasterWorker>(WorkerThreads());
    auto source = std::make_shared<const std::vector<uint8_t>>(texture->Source());
    if (part.z <= part.x) part = {0, 0, size.x, size.y};
    texture->ExpectRaster(size, worker_->Rasterise(std::move(source), size), part);
    planned_.push_back({texture, Ref<GameObject>(&root)});
}

void PicturePreparer::BeginFrame() {
    if (planned_.empty()) return;
    auto* renderer = engine_.GetSystem<Renderer>();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    bool uploaded = false;
    const uint64_t frame = Time::FrameCount();
    std::erase_if(planned_, [&](Planned& planned) {
        std::shared_ptr<Texture> texture = planned.texture.lock();
        if (!texture || texture->ExpectedRasterCount() == 0) return true;
        // Drawn at another size than foreseen, not drawn when shown, or never to be shown.
        if (texture->RasterCount() > 0 || frame > planned.deadline || !planned.root) {
            texture->DropExpectedRasters();
            return true;
        }
        while (
            renderer &&
            (!uploaded || std::chrono::duration<double, std::milli>(Clock::now() - start).count() <
                              kUploadMillisecondsPerFrame)) {
            if (!texture->UploadExpectedRaster(*renderer)) break;
            uploaded = true;
        }
        return false;
    });
}

}  // namespace engine
