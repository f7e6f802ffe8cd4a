/*
 * Drives the train left frame by frame after a short delay, then stops the sound and reports the
 * end.
 */
#include "Train.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace game {

void Train::Move(std::function<void()> onFinish) {
    // Two drives at once would both shift the train and double its speed.
    if (drive_) StopRoutine(drive_);
    drive_ = StartRoutine(Moving(std::move(onFinish)));
}

engine::Routine Train::Moving(std::function<void()> onFinish) {
    co_await engine::Seconds(PRELUNCH_DELAY);
    for (float t = 0.0f; t < movingTime;) {
        t += engine::Time::DeltaTime();
        engine::Transform* transform = CachedTransform();
        // The step is per frame, not scaled by time: speed 5 for 5 seconds at 60 frames a second
        // gives about 300 steps, 1500 units.
        transform->SetPosition(transform->Position() - glm::vec3(speed, 0.0f, 0.0f));
        co_await engine::EndOfFrame();
    }
    if (trainLeave) trainLeave->Stop();
    if (onFinish) onFinish();
}

}  // namespace game
