#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "glm/vec2.hpp"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
}

namespace game {

// One puff: from its first shown frame it drifts, grows and fades out by itself, the way the
// running activity ("5", "6" or "15") wants it.
class SteamMover : public library::OptimizedBehaviour {
public:
    struct Motion {
        glm::vec2 movePerFrame;
        float growthPerFrame;  // added to each axis of the local scale
        float fadePerSecond;   // alpha
    };
    // The motion for an activity scene; empty for a scene without puffs.
    static std::optional<Motion> MotionFor(const std::string& sceneName);

    // How many frames a puff drifts at most.
    static constexpr int kMovementFrames = 5000;

protected:
    void Start() override;

private:
    engine::Routine Movement();
    engine::Routine Fading();
    static std::string ActiveSceneName();
    void StopForUnknownLevel();

    engine::Ref<engine::Image> _cashedImage;
};

}  // namespace game
