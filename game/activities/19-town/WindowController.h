#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "game/activity/IInteractable.h"

namespace game {

// One lit window of the town: a tap asks for the light to go out, which counts one.
class WindowController : public engine::MonoBehaviour,
                         public IInteractable,
                         public engine::IPointerClickHandler {
public:
    // Raised on every tap while the window takes taps.
    engine::Event<WindowController*> Clicked;
    // Raised once, when the light goes out.
    engine::Event<> Hided;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override { completed_.Raise(); }
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Puts the light out; a dark window stays dark.
    void Hide();
    bool IsDark() const { return _isDark; }

private:
    engine::Event<> completed_;
    bool _isDark = false;
};

}  // namespace game
