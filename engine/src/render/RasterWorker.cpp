/*
 * Rasterises SVGs on a small pool of threads. Rasterise queues a job and hands back its future,
 * and each thread loops in Work, taking the front job and fulfilling its promise. One mutex guards
 * the queue and the stop flag; the slow rasterising runs outside it.
 */
#include "render/RasterWorker.h"

#include <algorithm>

namespace engine {

RasterWorker::RasterWorker(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this] { Work(); });
}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Fulfilled with null, so that whoever waits on the future wakes with nothing instead of a
        // broken promise.
        for (auto& job : jobs_) job.pixels.set_value(nullptr);
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

std::shared_future<Texture::Pixels> RasterWorker::Rasterise(
    std::shared_ptr<const std::vector<uint8_t>> svg, glm::ivec2 size) {
    Job job{std::move(svg), size, {}};
    std::shared_future<Texture::Pixels> pixels = job.pixels.get_future().share();
    {
        std::lock_guard lock(mutex_);
        auto area = [](glm::ivec2 s) { return static_cast<int64_t>(s.x) * s.y; };
        // Goes before the first smaller job, so equal areas keep their order: 64x64 joins 100x100,
        // 64x64, 32x32 just before 32x32.
        auto place = std::find_if(jobs_.begin(), jobs_.end(),
                                  [&](const Job& other) { return area(other.size) < area(size); });
        jobs_.insert(place, std::move(job));
    }
    wake_.notify_one();
    return pixels;
}

size_t RasterWorker::Waiting() const {
    std::lock_guard lock(mutex_);
    return jobs_.size();
}

void RasterWorker::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job.pixels.set_value(job.svg ? Texture::RasteriseSvg(*job.svg, job.size) : nullptr);
    }
}

}  // namespace engine
