#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
}

namespace game {

class RocketController;

// Shows a rocket's installed parts, each in its own slot; empty slots are invisible.
class RocketViewer : public library::OptimizedBehaviour {
public:
    // The part slots, part 1's first.
    std::vector<engine::Ref<engine::Image>> parts;

    void OnPartInjected(int partId, int baseId);
    void OnMoving() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<RocketController> rocketController;
};

}  // namespace game
