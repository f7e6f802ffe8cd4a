#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class GameObject;
class RasterWorker;
class Texture;

// Makes the SVG pictures of a page that is not shown yet ahead of its first frame: it works
// out the size each picture will first be drawn at, has them rasterised on worker threads
// (from the next frame on, a few large ones a frame, each given the texture it is uploaded
// into before its pixels are made) and uploads them a few a frame. Drawing then takes a ready
// raster instead of rasterising, and draws exactly what it would have drawn. A picture drawn at
// another size than foreseen is rasterised by drawing as before, and what was made for it is
// dropped.
class PicturePreparer : public EngineSystem {
public:
    explicit PicturePreparer(Engine& engine);
    ~PicturePreparer() override;
    PicturePreparer(const PicturePreparer&) = delete;
    PicturePreparer& operator=(const PicturePreparer&) = delete;

    // Foresees the pictures of the scene root `root`'s subtree as drawn once `root` is switched
    // on (its own switched-off parts are left out). Pictures already drawn somewhere are left
    // alone: drawing chooses their rasters from those they have.
    void Prepare(GameObject& root);
    // `root` (prepared before) is shown now: rasters foreseen for it that drawing has not taken
    // within a few frames are dropped (its pictures hidden as it wakes, say). Those of a root
    // never announced are kept until drawn, or until the root is destroyed.
    void SwitchedOn(GameObject& root);
    // `root` is hidden now and is not shown again soon: once a frame has been drawn without it,
    // the pictures of its subtree (switched on or off) let go of their rasters, except those
    // that frame drew elsewhere. Preparing `root` before then keeps them.
    void ReleaseWhenHidden(GameObject& root);
    // Uploads the rasters made meanwhile, within a small share of the frame, and forgets those
    // that drawing took or passed by; lets go of the rasters of roots hidden.
    void BeginFrame() override;

    // Pictures with rasters foreseen and not yet taken or dropped.
    size_t Waiting() const { return planned_.size(); }

    // Frames after a root is shown within which drawing takes what was made for it.
    static constexpr uint64_t kFramesToTake = 2;

private:
    struct Planned {
        std::weak_ptr<Texture> texture;
        Ref<GameObject> root;
        uint64_t deadline = UINT64_MAX;
        // The raster to make, and the part of it the screen shows; sent to the workers once.
        glm::ivec2 size{0};
        glm::ivec4 part{0};
        bool sent = false;
    };
    struct Hidden {
        Ref<GameObject> root;
        uint64_t frame = 0;  // when it was hidden
    };
    void SendPlanned();
    void UploadMade();
    void ReleaseHidden();
    // `clipped`: inside a mask or a scrolling view.
    void PrepareObject(GameObject& root, GameObject& object, float alpha, bool clipped);
    void Foresee(GameObject& root, const std::shared_ptr<Texture>& texture,
                 const std::array<glm::vec2, 4>& corners, bool clipped);

    Engine& engine_;
    std::unique_ptr<RasterWorker> worker_;
    std::vector<Planned> planned_;
    std::vector<Hidden> hidden_;
};

}  // namespace engine
