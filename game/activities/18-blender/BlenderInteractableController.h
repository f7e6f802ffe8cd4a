#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/activity/InteractableController.h"
#include "game/inventory/BlenderInventory.h"
#include "library/effects/SoundEffect.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class IItem;
class IngredientController;
class InventoryViewer;

// Activity 18: fruits are tapped out of the strip; each sends a half fruit of its kind into
// the blender, where it counts one and tints the juice a little. At the win the blender runs
// for five seconds and a glass slides in from the right.
class BlenderInteractableController : public InteractableController {
public:
    static constexpr double RunSeconds = 5.0;

    // The glass waits at 1.5 times this local x, off the right of the screen.
    int GlassOffsetX = 1300;
    // Where the half fruits fly to; required.
    engine::Ref<engine::Transform> blenderPoint;
    // Optional: the glass of the win and, inside it, its juice, which takes the blender's colour.
    engine::Ref<engine::Transform> glass;
    engine::Ref<engine::Image> GlassJuiceImage;
    // Optional: shakes while the blender runs.
    engine::Ref<engine::Transform> blenderBody;
    // Optional sounds.
    engine::Ref<library::SoundEffect> grab;
    engine::Ref<library::SoundEffect> blenderRun;
    engine::Ref<library::SoundEffect> blenderSwitch;
    engine::Ref<library::SoundEffect> fruitDrop;
    // The juice; every fruit adds its colour to it.
    engine::Ref<engine::Image> JuiceImage;
    // The strip's fruit pictures, which tell a tapped fruit's kind.
    std::shared_ptr<engine::Sprite> AppleSprite;
    std::shared_ptr<engine::Sprite> BananaSprite;
    std::shared_ptr<engine::Sprite> CherrySprite;
    // Where the glass comes to rest.
    engine::Ref<engine::Transform> BlenderTargetPoint;
    engine::Ref<game::InventoryViewer> InventoryViewer;

    BlenderInventory& Inventory() { return *inventoryController; }
    int FruitsTaken() const { return _scoreCounter; }
    // The half fruits not used yet.
    size_t IngredientsLeft() const { return ingredientControllers.size(); }

    void OnItemSelected(IItem* item);
    void OnItemCompleted(IItem* item, glm::vec3 position);
    void OnItemCompletedAction(glm::vec4 color);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnStartGame() override;
    void OnStopGame() override;
    void OnPlayFinishAnimation() override;

private:
    void FillIngridientControllers();
    std::shared_ptr<engine::Sprite> HalfFruitOf(const IItem& item) const;
    engine::Routine Filling();
    engine::Routine Shake(double seconds);
    engine::Routine SlideGlassIn();

    const std::string _realApplePath = "Graphics/18_Mixer/half_apple";
    const std::string _realBananaPath = "Graphics/18_Mixer/half_banana";
    const std::string _realCherryPath = "Graphics/18_Mixer/half_cherry";
    const std::string _realOrangePath = "Graphics/18_Mixer/half_orange";
    int _scoreCounter = 0;
    std::unique_ptr<BlenderInventory> inventoryController = std::make_unique<BlenderInventory>();
    std::vector<engine::Ref<IngredientController>> ingredientControllers;
    std::shared_ptr<engine::Sprite> _realApple;
    std::shared_ptr<engine::Sprite> _realBanana;
    std::shared_ptr<engine::Sprite> _realCherry;
    std::shared_ptr<engine::Sprite> _realOrange;
    bool listening_ = false;
};

}  // namespace game
