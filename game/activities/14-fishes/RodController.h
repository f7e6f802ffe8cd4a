#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace library {
class ColliderTrigger2D;
class SoundEffect;
}  // namespace library

namespace game {

class Boat;
class FishController;

// The fishing rod's line: a rectangle hanging from the rod's tip, whose height is the line's
// length. To catch a fish it turns towards it and grows until the hook at its end touches
// that fish, then shrinks back with the fish on the hook and lets it drop into the boat.
class RodController : public engine::MonoBehaviour {
public:
    // Seconds between the start of a line movement and its bait sound.
    static constexpr double SPLASH_DELAY = 0.125;

    // Line length change per physics step, in the line's local units.
    float speed = 3.0f;
    // The trigger at the line's end; required.
    engine::Ref<library::ColliderTrigger2D> hook;
    // Where the caught fish go; required.
    engine::Ref<game::Boat> boat;
    engine::Ref<library::SoundEffect> baitIn;
    engine::Ref<library::SoundEffect> baitOut;
    // Optional.
    engine::Ref<library::SoundEffect> ropeIn;
    engine::Ref<library::SoundEffect> ropeOut;

    // Turns to the fish and lets the line out; onCompleted runs once the fish is in the boat.
    void CatchFish(FishController* fish, std::function<void()> onCompleted);
    // The line at rest.
    glm::vec2 DefaultSize() const { return defaultSize; }
    FishController* TargetFish() const { return targetFish.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine MoveToFish();
    engine::Routine MoveBack(std::function<void()> onFinished);
    void OnHookTouched(engine::GameObject* other);
    void StopListeningToTheHook();
    engine::RectTransform* Line() const;
    void PlayBaitSoundLater(library::SoundEffect* bait);

    std::function<void()> onFishCatched;
    glm::vec2 defaultSize{0.0f};
    engine::Ref<FishController> targetFish;
    engine::RoutineHandle _moveToFishRoutine;
    engine::Event<engine::GameObject*>::Token hookToken_ = 0;
    bool hooked_ = false;
};

}  // namespace game
