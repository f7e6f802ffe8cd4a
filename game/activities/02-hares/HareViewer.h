#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Transform.h"
#include "library/scene/OptimizedBehaviour.h"

namespace library {
class SoundEffect;
}

namespace game {

class HareController;

// The look of one hare: it slides out to its peek point, waits, and slides back; when found
// it stops where it is and reports the find.
class HareViewer : public library::OptimizedBehaviour {
public:
    static constexpr double SHOW_PAUSE = 0.5;  // seconds out in the open

    // Where the hare stands when it peeks out.
    engine::Ref<engine::Transform> pointToShow;
    // Movement progress per second: a slide takes 1 / speed seconds.
    float speed = 2.0f;
    engine::Ref<library::SoundEffect> rabbitAppear;
    engine::Ref<library::SoundEffect> rabbitDisappear;
    engine::Ref<library::SoundEffect> rabbitCatch;

    void OnShowSelfNeeded();
    void OnFound(HareController* hare);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowSelf();
    // Slides from the hiding place to the peek point's current place, or back.
    engine::Routine Slide(bool back);

    glm::vec3 myPosition{0.0f};
    engine::Ref<HareController> hareController;
};

}  // namespace game
