#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game::hays {

class HayController;

// The look of one heap of hay: it shows the neat stack once the heap has been tapped.
class HayViewer : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Sprite> stackSprite;

    // The stack's picture at its own size.
    void OnSpriteChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> image;
    engine::Ref<HayController> hayController;
};

}  // namespace game::hays
