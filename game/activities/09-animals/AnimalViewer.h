#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class AnimalController;

// Shows an animal hungry until it is full, then fed.
class AnimalViewer : public engine::MonoBehaviour {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    // The animal's picture; when not set, the image of the same object.
    engine::Ref<engine::Image> feedImage;
    SpritePtr feedSprite;
    SpritePtr normalFeedSprite;

    void OnFeedCompleted();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<AnimalController> animalController;
};

}  // namespace game
