#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class WindowController;

// The look of one window: the lit picture, switched off when the light goes out. With no
// picture left to hit, the window takes no more taps.
class WindowViewer : public engine::MonoBehaviour {
public:
    void OnHided();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> image;
    engine::Ref<WindowController> windowController;
};

}  // namespace game
