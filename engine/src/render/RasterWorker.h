#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <glm/glm.hpp>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Rasterises SVG sources on threads of its own, so a page's pictures can be made while the
// main thread goes on drawing. The largest asked for are made first. Stopping (or destroying
// it) finishes the picture each thread is on and drops those still waiting, whose futures then
// hold nothing.
class RasterWorker {
public:
    explicit RasterWorker(int threads);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    std::shared_future<Texture::Pixels> Rasterise(std::shared_ptr<const std::vector<uint8_t>> svg,
                                                  glm::ivec2 size);
    // Pictures asked for and not yet started.
    size_t Waiting() const;

private:
    struct Job {
        std::shared_ptr<const std::vector<uint8_t>> svg;
        glm::ivec2 size{0};
        std::promise<Texture::Pixels> pixels;
    };
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;  // largest first
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
