#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "game/activity/IInteractable.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class EventSystem;
}

namespace game::hays {

// One heap of hay: a tap makes it a neat stack, and a stack is dragged onto the car. The hay
// reports the child's touches; the activity's controller decides what they do.
class HayController : public library::OptimizedBehaviour,
                      public IInteractable,
                      public engine::IPointerClickHandler,
                      public engine::IDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IEndDragHandler,
                      public engine::IPointerDownHandler {
public:
    // How fast a stack glides back: the glide's parameter gains this much a second.
    float movingSpeed = 3.0f;
    engine::Event<> SpriteChanged;
    engine::Event<HayController*> Clicked;
    engine::Event<HayController*> DragStarted;
    // With the pointer's screen position (x, y, 0).
    engine::Event<glm::vec3, HayController*> Drag;
    engine::Event<glm::vec3, HayController*> EndDrag;
    engine::Event<glm::vec3, HayController*> OnPressDown;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // Sits the stack exactly on the place it has been put under and counts it.
    void Complete() override;
    void ChangeSprite() { SpriteChanged.Raise(); }
    // Glides the stack back to where its last drag began, with the game's touches off on the
    // way; then `onFinished` (may be empty) and the touches on again.
    void Return(engine::EventSystem* eventSystem, std::function<void()> onFinished);

    // Where the last drag began, in world coordinates.
    const glm::vec3& StartPosition() const { return _startPosition; }
    bool IsReturning() const { return returning_; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    engine::Routine Move(engine::EventSystem* eventSystem, std::function<void()> onFinished);
    // Touches of a second finger on a stack already dragged by another are not this drag's.
    bool IsThisDrag(const engine::PointerEventData& eventData) const;
    void SetInput(engine::EventSystem* eventSystem, bool enabled);

    engine::Event<> completed_;
    glm::vec3 _startPosition{0.0f};
    bool _selected = false;
    static constexpr int kNoPointer = -1000;
    int dragPointer_ = kNoPointer;
    bool returning_ = false;
    // The glide switched the game's touches off and has not switched them on again.
    bool inputSwitchedOff_ = false;
};

}  // namespace game::hays
