#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class RainbowColorController;

// Shows one band of the rainbow: invisible until painted, then its coloured picture fills
// in from left to right, and the band counts once it is full.
class RainbowViewer : public engine::MonoBehaviour {
public:
    // Used when the scene gives no positive speed: the fill then takes 1.25 seconds.
    static constexpr float DefaultSpeed = 0.8f;

    // Fill progress per second: the fill takes 1 / speed seconds.
    float speed = 0.0f;

    void OnColorChanged(int id);
    // The band picture of colour `index` (1 red … 7 purple); empty when it cannot be loaded.
    std::shared_ptr<engine::Sprite> LoadSprite(int index);
    // Whether the fill is under way.
    bool IsFilling() const { return filling_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartFilling();

    static const std::array<std::string, 7> _spawnedColorsSpritePathes;

    engine::Ref<engine::Image> rainbowImage;
    engine::Ref<RainbowColorController> rainbowColorController;
    bool filling_ = false;
};

}  // namespace game
