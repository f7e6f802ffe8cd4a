#pragma once

#include <deque>
#include <random>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/platform/Input.h"

namespace game {

// Plays like a restless child: a seeded stream of taps, double taps, drags, holds, back
// presses and pauses, aimed at touchable objects on screen or at random points. On the
// headless clock the same seed gives the same session; every action is logged, so a seed
// that breaks something can be replayed and read.
class RandomInput : public engine::EngineSystem {
public:
    explicit RandomInput(unsigned seed);

    void BeginFrame() override;

private:
    // One input event (or a pause), due so many frames after the step before it.
    struct Step {
        enum class Kind { Pointer, BackDown, BackUp, Pause };
        int framesAfterPrevious = 0;
        Kind kind = Kind::Pointer;
        engine::PointerEvent::Phase phase = engine::PointerEvent::Phase::Began;
        glm::vec2 position{0.0f};
    };

    void PlanNextAction();
    void PlanPress(const glm::vec2& at, int holdFrames);
    void PlanDrag(const glm::vec2& from, const glm::vec2& to, int frames);
    void PlanBack();
    void PlanPause(int frames);
    // A point on a touchable object half of the time, anywhere on screen otherwise.
    glm::vec2 ChooseTarget();
    glm::vec2 RandomPoint();
    int Between(int low, int high);

    std::mt19937 random_;
    std::deque<Step> steps_;
    int waited_ = 0;
};

}  // namespace game
