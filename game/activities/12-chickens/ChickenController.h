#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/IInteractable.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class EventSystem;
class PointerEventData;
class Sprite;
}  // namespace engine

namespace library {
class SoundEffect;
}

namespace game {

// A chicken standing about the yard. It plays its idle animation in a loop from a random
// moment, stands still while the child drags it, and counts one when it is put in the cage.
// A chicken already in the cage stays there: drags on it are ignored.
class ChickenController : public library::OptimizedBehaviour, public IInteractable {
public:
    // The longest wait before the idle animation first plays, in hundredths of a second.
    static constexpr int MaxStartDelayHundredths = 299;

    // The picture shown while the chicken is still.
    std::shared_ptr<engine::Sprite> defaultSprite;
    // Played when the chicken lands in the cage; optional.
    engine::Ref<library::SoundEffect> birdPlace;
    // Raised with the chicken when the child lets go of it.
    engine::Event<ChickenController*> DragFinished;
    engine::Event<> DragStarted;
    // Asks the view to glide the chicken to a world position and then run the callback.
    engine::Event<glm::vec3, std::function<void()>> NeedToReturn;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // The chicken is in the cage: plays birdPlace and counts one.
    void Complete() override;

    // One run of the idle animation, which starts the next when it ends.
    void PlayAnimation();
    // Stops the idle animation and shows the still picture.
    void StopAnimation();
    // Glides the chicken back to where it stood, with the event system (when given) switched
    // off until it has arrived, so nothing can be touched meanwhile.
    void Return(engine::EventSystem* eventSystem);
    void StartDrag();
    // The chicken follows the finger.
    void Drag(const engine::PointerEventData& eventData);
    // The chicken is let go where the finger is.
    void EndDrag(const engine::PointerEventData& eventData);

    bool IsInCage() const { return inCage_; }
    // Where the chicken stood before its first frame, in world coordinates.
    const glm::vec3& StartPosition() const { return _startPosition; }
    // Seconds before the idle animation first plays; drawn before the first frame.
    float StartDelay() const { return startDelay_; }

protected:
    void Start() override;

private:
    engine::Routine DelayedPlayAnimation(float time);

    engine::Event<> completed_;
    glm::vec3 _startPosition{0.0f};
    float startDelay_ = 0.0f;
    bool inCage_ = false;
};

}  // namespace game
