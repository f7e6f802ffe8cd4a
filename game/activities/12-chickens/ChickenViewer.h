#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "library/scene/OptimizedBehaviour.h"

namespace game {

class ChickenController;

// The chicken on screen: hands the finger's drag to the chicken, brings the dragged chicken
// in front of the others, and glides it back when it was let go beside the cage.
class ChickenViewer : public library::OptimizedBehaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float kDefaultSpeed = 3.0f;
    // How far along the glide back advances per second (1 is the whole way); a speed that is
    // not above 0 is warned about and replaced by the default.
    float speed = kDefaultSpeed;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Glides to `position`, then calls `callback`.
    void OnNeedToReturn(glm::vec3 position, std::function<void()> callback);
    bool IsGliding() const { return static_cast<bool>(glide_); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine MoveToPosition(glm::vec3 position, std::function<void()> callback);
    // Runs the callback of the glide under way, once.
    void Arrive();

    engine::Ref<ChickenController> chickenController;
    engine::RoutineHandle glide_;
    std::function<void()> arrival_;
    // A drag this view has handed to the chicken is under way.
    bool dragging_ = false;
};

}  // namespace game
