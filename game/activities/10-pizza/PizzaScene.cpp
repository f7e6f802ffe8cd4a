#include "PizzaScene.h"

#include <array>
#include <string>

#include "PizzaController.h"
#include "PizzaIngredientController.h"
#include "PizzaIngredientViewer.h"
#include "PizzaInteractableController.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/inventory/InventoryStrip.h"
#include "game/inventory/InventoryViewer.h"
#include "game/inventory/StripContentFitter.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/10_Pizza/";
// The toppings in the strip's order: kind N is entry N - 1.
const std::array<std::string, 12> kToppingPictures = {
    "bacon_on",    "basil_on",       "black_olive_on", "cheese_on",
    "chili_on",    "green_olive_on", "mushroom_1_on",  "onion_on_1",
    "pepper_3_on", "pepperoni_1_on", "tomato_1_on",    "shrimp_on"};
const glm::vec2 kPizzaCentre{0, 70};
constexpr float kPizzaSize = 680.0f;
// Drops count only inside the sauce, far enough from the crust that every piece of the
// topping lands on the pizza.
constexpr float kDropRadius = 240.0f;
constexpr float kStripY = -435.0f;
// A topping is three pieces around the point it was let go at.
struct Piece {
    glm::vec2 offset{};
    float angle = 0.0f;
};
constexpr std::array<Piece, 3> kPieces = {
    {{{-48, 26}, -18.0f}, {{46, 34}, 24.0f}, {{4, -44}, 8.0f}}};
constexpr float kPieceSize = 92.0f;

// A name followed by a number, built by appending.
std::string Numbered(const std::string& prefix, int number) {
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

engine::GameObject* CreateTopping(int kind, engine::Transform* parent) {
    const std::string name = Numbered("Topping_", kind);
    engine::RectTransform* topping =
        SceneKit::CreateRect(name, parent, {.position = kPizzaCentre, .size = {200, 200}});
    engine::GameObject* object = topping->GetGameObject();
    object->AddComponent<PizzaIngredientController>()->id = kind;
    auto* viewer = object->AddComponent<PizzaIngredientViewer>();
    for (size_t i = 0; i < kPieces.size(); ++i) {
        engine::Image* piece =
            SceneKit::CreateImage(Numbered(name + "_Piece_", static_cast<int>(i) + 1), topping,
                                  {.picture = kFolder + kToppingPictures[kind - 1],
                                   .position = kPieces[i].offset,
                                   .size = {kPieceSize, kPieceSize}});
        // Each kind turns its pieces a little differently, so the pizza does not look stamped.
        piece->GetTransform()->SetLocalEulerAngles({0, 0, kPieces[i].angle + 15.0f * kind});
        viewer->ingredientImages.emplace_back(piece);
    }
    return object;
}
}  // namespace

void BuildPizzaScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(10, kFolder + "background");
    auto* controller = scene.root->AddComponent<PizzaInteractableController>();
    controller->grab = AddSound(scene.root, "Sounds/Effects/topping_grab");
    controller->ingredientPlace = AddSound(scene.root, "Sounds/Effects/topping_place");

    engine::Image* pizza = SceneKit::CreateImage(
        "Pizza", scene.content,
        {.picture = kFolder + "pizza", .position = kPizzaCentre, .size = {kPizzaSize, kPizzaSize}});
    pizza->GetGameObject()->AddComponent<PizzaController>();
    auto* collider = pizza->GetGameObject()->AddComponent<engine::CircleCollider2D>();
    collider->isTrigger = true;
    collider->radius = kDropRadius;
    controller->PizzaCollider = collider;
    controller->interactablesObjects.emplace_back(pizza->GetGameObject());

    // The baked pizza lies between the dough and the toppings, so the child's toppings stay
    // on top of it once it is baked.
    engine::Image* hot = SceneKit::CreateImage("PizzaHot", scene.content,
                                               {.picture = kFolder + "pizza_hot",
                                                .position = kPizzaCentre,
                                                .size = {kPizzaSize, kPizzaSize}});
    hot->raycastTarget = false;
    hot->color.a = 0.0f;
    controller->pizzaHot = hot;

    for (int kind = 1; kind <= static_cast<int>(kToppingPictures.size()); ++kind) {
        controller->interactablesObjects.emplace_back(CreateTopping(kind, scene.content));
    }
    InventoryViewer* strip = InventoryStrip::Create(scene.content, {0, kStripY});
    // Twelve toppings are more than the strip shows: it scrolls, from its left end.
    StripContentFitter::AddTo(*strip);

    // The hand drags a topping from the middle of the strip up to the pizza.
    AnimationPlayer::AddForStrip(scene.root, strip, TutorialAction::Drag);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
