#include "engine/render/PicturePreparer.h"

#include <algorithm>
#include <chrono>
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
// So do the pictures sent to the workers (the texture of a large one is made meanwhile).
constexpr double kSendMillisecondsPerFrame = 2.0;

// Two threads make a page's pictures within the loading view's pause even on a slow machine;
// each more would keep its own malloc arena for little gain.
int WorkerThreads() {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

// Lets go of the rasters of the pictures under `object` not drawn since frame `shownSince`,
// except those of `kept`.
void ReleasePictures(GameObject& object, uint64_t shownSince,
                     const std::vector<const Texture*>& kept) {
    for (const auto& component : object.Components()) {
        auto* image = dynamic_cast<Image*>(component.get());
        if (!image || !image->sprite) continue;
        const std::shared_ptr<Texture>& texture = image->sprite->GetTexture();
        if (texture && texture->LastDrawnFrame() < shownSince &&
            std::find(kept.begin(), kept.end(), texture.get()) == kept.end()) {
            texture->ReleaseRasters();
        }
    }
    for (const auto& child : object.Children()) {
        if (!child->IsDestroyed()) ReleasePictures(*child, shownSince, kept);
    }
}

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The pixels of a picture drawn unmirrored on the whole-pixel rectangle `rect` (left, top,
// width, height) that a screen of `screen` pixels shows (left, top, right, bottom, two pixels
// more on each side); all of them when none or every one is shown, or when it is mirrored.
glm::ivec4 PartOnScreen(const std::array<glm::vec2, 4>& corners, const glm::ivec4& rect,
                        glm::ivec2 screen) {
    const glm::ivec4 whole{0, 0, rect.z, rect.w};
    bool unmirrored = corners[3].x > corners[0].x && corners[1].y > corners[0].y;
    if (!unmirrored) return whole;
    constexpr int kMargin = 2;
    glm::ivec4 part{std::max(0, -rect.x - kMargin), std::max(0, -rect.y - kMargin),
                    std::min(rect.z, screen.x - rect.x + kMargin),
                    std::min(rect.w, screen.y - rect.y + kMargin)};
    if (part.z <= part.x || part.w <= part.y) return whole;
    return part;
}
}  // namespace

PicturePreparer::PicturePreparer(Engine& engine) : engine_(engine) {}

PicturePreparer::~PicturePreparer() = default;

void PicturePreparer::Prepare(GameObject& root) {
    std::erase_if(hidden_, [&](const Hidden& hidden) { return hidden.root.Get() == &root; });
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
            if (texture && texture->IsVector() &&
                Renderer::ShowsWholePicture(image->sprite->UvRect()) && image->GetRectTransform()) {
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
    if (std::any_of(planned_.begin(), planned_.end(),
                    [&](const Planned& planned) { return planned.texture.lock() == texture; })) {
        return;
    }
    const int maxSize = renderer->MaxTextureSize();
    // The software renderer's blits draw an upright picture from a raster of its whole pixels;
    // anything else is drawn from a raster of a step near its scale.
    std::optional<glm::ivec4> rect;
    if (renderer->DrawsExactRasters()) rect = renderer->WholePixelRect(corners);
    glm::ivec2 size = rect ? glm::ivec2(rect->z, rect->w) : glm::ivec2(0, 0);
    // A raster of the drawn size need hold only what the screen shows of it.
    glm::ivec4 part = rect && !clipped
                          ? PartOnScreen(corners, *rect, {renderer->Width(), renderer->Height()})
                          : glm::ivec4(0, 0, size.x, size.y);
    if (size.x <= 0) {
        glm::vec2 native(static_cast<float>(texture->Width()),
                         static_cast<float>(texture->Height()));
        size = texture->FirstStepRasterSize(Renderer::DrawnScale(corners, native), maxSize);
    }
    if (size.x <= 0 || size.y <= 0 || size.x > maxSize || size.y > maxSize) return;
    if (part.z <= part.x) part = {0, 0, size.x, size.y};
    planned_.push_back({texture, Ref<GameObject>(&root), UINT64_MAX, size, part});
}

void PicturePreparer::ReleaseWhenHidden(GameObject& root) {
    std::erase_if(hidden_, [&](const Hidden& hidden) { return hidden.root.Get() == &root; });
    hidden_.push_back({Ref<GameObject>(&root), Time::FrameCount()});
}

void PicturePreparer::BeginFrame() {
    ReleaseHidden();
    SendPlanned();
    UploadMade();
}

void PicturePreparer::SendPlanned() {
    auto* renderer = engine_.GetSystem<Renderer>();
    if (!renderer) return;
    const SteadyClock::time_point start = SteadyClock::now();
    bool sentOne = false;
    for (auto& planned : planned_) {
        std::shared_ptr<Texture> texture = planned.texture.lock();
        if (planned.sent || !texture || !planned.root || texture->RasterCount() > 0) continue;
        if (sentOne && MillisecondsSince(start) >= kSendMillisecondsPerFrame) return;
        // Its texture before its pixels: then the two are never both wholly in memory.
        texture->ReserveUpload(*renderer, planned.size, planned.part);
        if (!worker_) worker_ = std::make_unique<RasterWorker>(WorkerThreads());
        auto source = std::make_shared<const std::vector<uint8_t>>(texture->Source());
        texture->ExpectRaster(planned.size, worker_->Rasterise(std::move(source), planned.size),
                              planned.part);
        planned.sent = true;
        sentOne = true;
    }
}

void PicturePreparer::ReleaseHidden() {
    const uint64_t frame = Time::FrameCount();
    std::erase_if(hidden_, [&](const Hidden& hidden) {
        if (!hidden.root) return true;
        // It may have been hidden after its last drawing in the frame it was hidden in: what the
        // whole frame after that drew is shown elsewhere.
        const uint64_t firstWithout = hidden.frame + 1;
        if (frame <= firstWithout) return false;
        // Pictures made ahead for another page stay for it.
        std::vector<const Texture*> kept;
        for (const auto& planned : planned_) {
            auto texture = planned.texture.lock();
            if (texture && planned.root.Get() != hidden.root.Get()) kept.push_back(texture.get());
        }
        ReleasePictures(*hidden.root, firstWithout, kept);
        return true;
    });
}

void PicturePreparer::UploadMade() {
    if (planned_.empty()) return;
    auto* renderer = engine_.GetSystem<Renderer>();
    const SteadyClock::time_point start = SteadyClock::now();
    bool uploaded = false;
    const uint64_t frame = Time::FrameCount();
    std::erase_if(planned_, [&](Planned& planned) {
        std::shared_ptr<Texture> texture = planned.texture.lock();
        if (!texture) return true;
        // Drawn (at the size foreseen or another), not drawn when shown, or never to be shown.
        const bool passedBy =
            texture->RasterCount() > 0 || frame > planned.deadline || !planned.root;
        if (!planned.sent) return passedBy;
        if (texture->ExpectedRasterCount() == 0) return true;
        if (passedBy) {
            texture->DropExpectedRasters();
            return true;
        }
        while (renderer && (!uploaded || MillisecondsSince(start) < kUploadMillisecondsPerFrame)) {
            if (!texture->UploadExpectedRaster(*renderer)) break;
            uploaded = true;
        }
        return false;
    });
}

}  // namespace engine
