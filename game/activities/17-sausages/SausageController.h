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

namespace game {

// One sausage on the table. It reports its drag to the activity, which decides where it goes;
// eaten, it counts one and goes; let go elsewhere, it glides back to where its drag began.
class SausageController : public library::OptimizedBehaviour,
                          public IInteractable,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // How fast the glide back runs: its parameter grows this much a second, from 0 to 1.
    float speed = 3.0f;
    engine::Event<SausageController*> DragStarted;
    // The pointer's screen position (x, y, 0) at each move and at the release.
    engine::Event<SausageController*, glm::vec3> Dragging;
    engine::Event<SausageController*, glm::vec3> DragEnded;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // Eaten: counts one and the sausage goes.
    void Complete() override;

    // Puts the sausage at a world (screen) position.
    void Move(const glm::vec3& position);
    // Glides back to where the last drag began, with the event system (when given) switched
    // off meanwhile; `onFinished` is called once it is back.
    void Return(engine::EventSystem* eventSystem, std::function<void()> onFinished);

    glm::vec3 StartPosition() const { return _startPosition; }
    bool IsReturning() const { return _inputSwitchedOff; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    engine::Routine Move(engine::EventSystem* eventSystem, std::function<void()> onFinished);
    void SetInput(engine::EventSystem* eventSystem, bool enabled);

    engine::Event<> completed_;
    glm::vec3 _startPosition{0.0f};
    // The finger that drags the sausage; a second finger on it moves nothing.
    int _dragPointer = 0;
    bool _dragged = false;
    // The glide back has switched input off and must switch it on again.
    bool _inputSwitchedOff = false;
};

}  // namespace game
