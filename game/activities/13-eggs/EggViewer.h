#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class EggController;

// Shows the whole egg while it falls and its broken picture once it has broken.
class EggViewer : public engine::MonoBehaviour {
public:
    // The broken egg, a child object hidden until the egg breaks.
    engine::Ref<engine::GameObject> brokenEgg;

    void OnBroken();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<EggController> eggController;
    engine::Ref<engine::Image> eggImage;
};

}  // namespace game
