#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class VagonController;

// Shows the wagon put on its place; the place is invisible while empty.
class VagonViewer : public engine::MonoBehaviour {
public:
    engine::Ref<VagonController> vagonController;
    engine::Ref<engine::Image> vagonImage;

    void OnVagonSetted(int id, std::shared_ptr<engine::Sprite> newSprite);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
