#include "AnimalsScene.h"

#include <iterator>
#include <string>

#include "AnimalController.h"
#include "AnimalInteractableController.h"
#include "AnimalViewer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/inventory/InventoryStrip.h"
#include "game/inventory/InventoryViewer.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/9_Animals/";

// An animal and the food it wants: its food's base id in the strip, its pictures' name and
// the colour of its eyelids (its fur around the eyes).
struct AnimalDef {
    int food = 0;
    const char* picture = "";
    glm::vec4 fur{1.0f};
};
// Five animals on the upper row and four on the lower, mixed so that no food sits below the
// animal that wants it.
const AnimalDef kAnimals[] = {
    {.food = 1, .picture = "cow", .fur = {1.0f, 0.97f, 0.93f, 1.0f}},
    {.food = 3, .picture = "cat", .fur = {1.0f, 0.62f, 0.11f, 1.0f}},
    {.food = 8, .picture = "rabbit", .fur = {0.95f, 0.93f, 0.96f, 1.0f}},
    {.food = 2, .picture = "dog", .fur = {0.79f, 0.54f, 0.29f, 1.0f}},
    {.food = 9, .picture = "bear", .fur = {0.63f, 0.38f, 0.18f, 1.0f}},
    {.food = 4, .picture = "mouse", .fur = {0.72f, 0.72f, 0.78f, 1.0f}},
    {.food = 6, .picture = "hedgehog", .fur = {1.0f, 0.91f, 0.8f, 1.0f}},
    {.food = 7, .picture = "squirrel", .fur = {0.85f, 0.47f, 0.23f, 1.0f}},
    {.food = 5, .picture = "sheep", .fur = {1.0f, 0.91f, 0.82f, 1.0f}},
};
constexpr int kUpperRow = 5;
constexpr float kUpperRowY = 150.0f;
constexpr float kLowerRowY = -150.0f;
constexpr float kSpacing = 280.0f;
const glm::vec2 kAnimalSize{250, 250};
constexpr float kStripY = -435.0f;

glm::vec2 AnimalPosition(int index) {
    if (index < kUpperRow) return {(index - 2) * kSpacing, kUpperRowY};
    return {(index - kUpperRow - 1.5f) * kSpacing, kLowerRowY};
}

// A picture drawn over the whole animal, hidden until the animal chews.
engine::Image* CreateOverlay(const std::string& name, const std::string& picture,
                             engine::GameObject* animal) {
    engine::Image* overlay = SceneKit::CreateImage(name, animal->GetTransform(),
                                                   {.picture = picture, .size = kAnimalSize});
    overlay->raycastTarget = false;
    overlay->GetGameObject()->SetActive(false);
    return overlay;
}

engine::GameObject* CreateAnimal(int index, engine::Transform* parent) {
    const AnimalDef& def = kAnimals[index];
    std::string name = "Animal_";
    name += std::to_string(def.food);
    const std::string picture = kFolder + def.picture;
    // The animal's picture receives the drops.
    engine::Image* image = SceneKit::CreateImage(
        name, parent, {.picture = picture, .position = AnimalPosition(index), .size = kAnimalSize});
    engine::GameObject* animal = image->GetGameObject();
    auto* logic = animal->AddComponent<AnimalController>();
    logic->foodId = def.food;
    logic->foodCount = 1;
    logic->eyelids = CreateOverlay(name + "_Eyelids", kFolder + "eyelids", animal);
    logic->eyelids->color = def.fur;
    logic->mouth = CreateOverlay(name + "_Mouth", kFolder + "mouth", animal);
    auto* viewer = animal->AddComponent<AnimalViewer>();
    viewer->feedImage = image;
    viewer->normalFeedSprite = engine::Resources::LoadSprite(picture);
    viewer->feedSprite = engine::Resources::LoadSprite(picture + "_fed");
    return animal;
}
}  // namespace

void BuildAnimalsScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(9, kFolder + "background");
    auto* controller = scene.root->AddComponent<AnimalInteractableController>();
    auto* grab = scene.root->AddComponent<library::SoundEffect>();
    grab->clip = engine::AudioClip::Load("Sounds/Effects/food_grab");
    controller->grab = grab;
    for (int index = 0; index < static_cast<int>(std::size(kAnimals)); ++index) {
        controller->interactablesObjects.emplace_back(CreateAnimal(index, scene.content));
    }
    InventoryViewer* strip = InventoryStrip::Create(scene.content, {0, kStripY});

    // The hand drags a food from the middle of the strip up to the animals.
    AnimationPlayer::AddForStrip(scene.root, strip, TutorialAction::Drag);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
