#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/activity/IInteractable.h"

namespace library {
class SoundEffect;
}

namespace game {

// One band of the rainbow, waiting for the pot of its colour. Painting it asks its view to
// fill it in; the view calls Complete() when the band is full, and only then does it count.
class RainbowColorController : public engine::MonoBehaviour, public IInteractable {
public:
    // Optional: played when the band is painted.
    engine::Ref<library::SoundEffect> paint;
    // Raised with the colour number when the band is painted.
    engine::Event<int> ColorChanged;
    // The band's colour number: 1 (red) to 7 (purple).
    int Id = 0;
    // Set when the band is painted.
    bool IsColored = false;

    engine::Event<>& Completed() override { return completed_; }
    engine::GameObject* SceneObjectComponent() override { return GetGameObject(); }
    void Complete() override { completed_.Raise(); }

    // Paints the band with colour `id`.
    void SetColor(int id);

private:
    engine::Event<> completed_;
};

}  // namespace game
