#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace library {
class SoundEffect;
class SpriteAnimator;
}  // namespace library

namespace game {

// A chicken on its nest: asked for an egg, it plays its laying animation and lays one that
// starts falling at once.
class CkickenController : public library::OptimizedBehaviour {
public:
    // Seconds between the end of the laying animation and the egg.
    static constexpr float DELAY_TIME = 0.1f;

    // The picture the chicken shows again once it has laid.
    std::shared_ptr<engine::Sprite> defaultSprite;
    // Where a new egg starts, a sibling of the chicken; empty: the chicken's own place.
    engine::Ref<engine::Transform> eggStartPosition;
    // The egg template.
    engine::Prefab eggController;
    // Played as the egg comes; optional.
    engine::Ref<library::SoundEffect> chickenMakesEgg;

    // Lays an egg after the laying animation.
    void CreateEgg();
    // Lays an egg now.
    void Creation();

protected:
    void Awake() override;

private:
    engine::Ref<library::SpriteAnimator> animator;
    engine::Ref<engine::Image> image;
};

}  // namespace game
