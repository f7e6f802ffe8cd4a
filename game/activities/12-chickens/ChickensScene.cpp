#include "ChickensScene.h"

#include <array>
#include <cmath>
#include <string>

#include "CageController.h"
#include "ChickenController.h"
#include "ChickenViewer.h"
#include "ChickensInteractableController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"
#include "library/effects/SpriteAnimator.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/12-chickens/";
// The coop stands in the middle, between the counter plate and the home button even on 4:3.
const glm::vec2 kCagePlace{0, 170};
const glm::vec2 kCageSize{720, 520};
// Three straw shelves of four nests inside the coop, one place for each chicken.
constexpr int kPlaceColumns = 4;
constexpr int kPlaceRows = 3;
constexpr float kPlaceSpacingX = 150.0f;
const std::array<float, kPlaceRows> kShelfY = {280, 160, 40};
// Two rows of six chickens on the grass below the coop. The nearest to the coop come first,
// so the hand's drag upwards from the first chicken ends inside the coop.
constexpr int kChickenCount = 12;
const std::array<glm::vec2, kChickenCount> kChickenPlaces = {{{-115, -220},
                                                              {115, -220},
                                                              {-345, -220},
                                                              {345, -220},
                                                              {-575, -220},
                                                              {575, -220},
                                                              {-115, -420},
                                                              {115, -420},
                                                              {-345, -420},
                                                              {345, -420},
                                                              {-575, -420},
                                                              {575, -420}}};
constexpr float kChickenSpacingX = 230.0f;
constexpr float kChickenSize = 150.0f;
constexpr float kIdleFrameSeconds = 0.25f;
// Two kinds of hen, and three idle habits: pecking at the grass, flapping, looking about.
const std::array<std::string, 2> kBreeds = {"white", "brown"};
enum class Habit { Peck, Flap, Blink };
constexpr std::array<Habit, 3> kHabits = {Habit::Peck, Habit::Flap, Habit::Blink};

// "Chicken_" and 1 make "Chicken_1".
std::string Numbered(const std::string& name, int number) {
    std::string numbered = name;
    numbered += std::to_string(number);
    return numbered;
}

std::shared_ptr<engine::Sprite> Picture(const std::string& breed, const std::string& pose) {
    std::string path = kFolder;
    path.append("chicken_").append(breed);
    if (!pose.empty()) path.append("_").append(pose);
    return engine::Resources::LoadSprite(path);
}

// The pictures of one run of a habit; the still picture fills the rest of the run, so the
// chickens rest between moves.
std::vector<std::shared_ptr<engine::Sprite>> IdleFrames(const std::string& breed, Habit habit) {
    const auto still = Picture(breed, "");
    switch (habit) {
        case Habit::Peck: {
            const auto peck = Picture(breed, "peck");
            return {peck, still, peck, still, still, still};
        }
        case Habit::Flap: {
            const auto flap = Picture(breed, "flap");
            return {flap, still, flap, still, still, still, still};
        }
        case Habit::Blink: break;
    }
    const auto blink = Picture(breed, "blink");
    return {blink, still, still, still, blink, still, still};
}

engine::GameObject* CreateCage(engine::Transform* parent) {
    engine::Image* cage = SceneKit::CreateImage(
        "Cage", parent, {.picture = kFolder + "cage", .position = kCagePlace, .size = kCageSize});
    cage->GetGameObject()->AddComponent<CageController>();
    return cage->GetGameObject();
}

void CreatePlaces(ChickensInteractableController& controller, engine::Transform* parent) {
    for (int row = 0; row < kPlaceRows; ++row) {
        for (int column = 0; column < kPlaceColumns; ++column) {
            const float x = (column - (kPlaceColumns - 1) / 2.0f) * kPlaceSpacingX;
            engine::RectTransform* place = SceneKit::CreateRect(
                Numbered("CagePlace_", row * kPlaceColumns + column + 1), parent,
                {.position = {kCagePlace.x + x, kShelfY[row]},
                 .size = {kChickenSize, kChickenSize}});
            controller.chickenPoints.emplace_back(place);
        }
    }
}

engine::GameObject* CreateChicken(int index, engine::Transform* parent,
                                  library::SoundEffect* birdPlace) {
    // White and brown by turns along each row, and the other way round in the next row.
    const glm::vec2 spot = kChickenPlaces[index];
    const int column = static_cast<int>(std::lround(spot.x / kChickenSpacingX + 2.5f));
    const int row = spot.y < kChickenPlaces[0].y ? 1 : 0;
    const std::string& breed = kBreeds[(column + row) % kBreeds.size()];
    engine::Image* image = SceneKit::CreateImage(Numbered("Chicken_", index + 1), parent,
                                                 {.picture = kFolder + "chicken_" + breed,
                                                  .position = spot,
                                                  .size = {kChickenSize, kChickenSize}});
    engine::GameObject* object = image->GetGameObject();
    auto* animator = object->AddComponent<library::SpriteAnimator>();
    animator->delayBetweenSprites = kIdleFrameSeconds;
    animator->animationSprites = IdleFrames(breed, kHabits[index % kHabits.size()]);
    auto* chicken = object->AddComponent<ChickenController>();
    chicken->defaultSprite = Picture(breed, "");
    chicken->birdPlace = birdPlace;
    object->AddComponent<ChickenViewer>();
    // The hand drags the chicken up into the coop.
    auto* target = object->AddComponent<TutorialTarget>();
    target->TutorialAction = TutorialAction::Drag;
    target->ItemImage = image;
    return object;
}
}  // namespace

void BuildChickensScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(12, kFolder + "background");
    auto* controller = scene.root->AddComponent<ChickensInteractableController>();
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    controller->AnimationPlayer = tutorial;
    auto* birdPlace = scene.root->AddComponent<library::SoundEffect>();
    birdPlace->clip = engine::AudioClip::Load("Sounds/Effects/chicken_cage");
    controller->interactablesObjects.emplace_back(CreateCage(scene.content));
    CreatePlaces(*controller, scene.content);
    for (int i = 0; i < kChickenCount; ++i) {
        engine::GameObject* chicken = CreateChicken(i, scene.content, birdPlace);
        controller->interactablesObjects.emplace_back(chicken);
        tutorial->TutorialTargets.emplace_back(chicken->GetComponent<TutorialTarget>());
    }
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
