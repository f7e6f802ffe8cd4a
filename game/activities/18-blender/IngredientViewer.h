#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class IngredientController;

// Shows a half fruit: invisible until it is given its fruit.
class IngredientViewer : public library::OptimizedBehaviour {
public:
    void OnInitialized(int id, std::shared_ptr<engine::Sprite> realSprite);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> image;
    engine::Ref<IngredientController> ingredientController;
};

}  // namespace game
