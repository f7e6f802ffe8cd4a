#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "game/activity/IInteractable.h"

namespace library {
class SoundEffect;
}

namespace game {

// One thing hidden in the dark room: the finger sliding over it finds it, once and for good.
class ObjectRoomController : public engine::MonoBehaviour,
                             public IInteractable,
                             public engine::IPointerEnterHandler {
public:
    // Played at the find; the find goes on without it.
    engine::Ref<library::SoundEffect> itemFound;
    // Raised once, by the pass of the finger that finds the object.
    engine::Event<> ObjectFound;
    bool Found = false;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override;
    // The finger has come onto the object; a found object ignores it.
    void OnPointerEnter();
    void OnPointerEnter(engine::PointerEventData& eventData) override;

private:
    engine::Event<> completed_;
};

}  // namespace game
