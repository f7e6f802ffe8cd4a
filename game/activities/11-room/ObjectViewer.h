#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class ObjectRoomController;

// The look of one hidden object: once found it shows its found picture, which stays lit in
// the dark, and then lets the page count it.
class ObjectViewer : public engine::MonoBehaviour {
public:
    // The found look, a child image hidden until the find.
    engine::Ref<engine::Image> foundImage;

    void OnObjectFound();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<ObjectRoomController> objectRoomController;
};

}  // namespace game
