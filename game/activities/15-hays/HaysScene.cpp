#include "HaysScene.h"

#include <string>

#include "CarController.h"
#include "HayController.h"
#include "HayViewer.h"
#include "HaysInteractableControllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/effects/SteamController.h"
#include "game/effects/SteamMover.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
using hays::CarController;
using hays::HayController;
using hays::HaysInteractableControllers;
using hays::HayViewer;

const std::string kFolder = "Graphics/Activities/15-hays/";
constexpr int kHays = 15;
// The heaps lie in three loose rows left of the truck, below the counter plate; the first is
// the one nearest the truck, where the hand shows what to do.
const glm::vec2 kHayPlaces[kHays] = {{110, -40},   {-70, -20},   {-250, -45}, {-430, -15},
                                     {-610, -40},  {85, 195},    {-95, 205},  {-275, 185},
                                     {-455, 200},  {-635, 180},  {120, -285}, {-60, -300},
                                     {-240, -275}, {-420, -300}, {-600, -280}};
const glm::vec2 kPileSize{170, 140};
// The truck stands on the track at the right, facing up the screen, the way it leaves.
const glm::vec2 kTruckCentre{430, -80};
const glm::vec2 kTruckSize{440, 780};
// The load: three stacks abreast, five rows from the cab back, a stack a little smaller than
// in the field.
constexpr int kLoadColumns = 3;
constexpr int kLoadRows = 5;
const glm::vec2 kFirstPlace{-124, 76};
const glm::vec2 kPlaceSpacing{124, -98};
const glm::vec2 kStackSize{150, 120};
constexpr float kLoadScale = 0.8f;
// The exhaust is at the truck's back; the puffs roll back from it as the engine runs.
const glm::vec2 kExhaust{560, -470};
constexpr int kPuffs = 5;
constexpr float kPuffSize = 80.0f;

// "Hay_" and 1 make "Hay_1".
std::string Numbered(const std::string& name, int number) {
    std::string numbered = name;
    numbered += std::to_string(number);
    return numbered;
}

library::SoundEffect* AddSound(const std::string& name, engine::Transform* parent,
                               const std::string& clip) {
    // Each sound its own source, so that the engine does not cut off the landing stack.
    engine::GameObject* object = SceneKit::CreateRect(name, parent, {})->GetGameObject();
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

CarController* CreateTruck(engine::Transform* parent) {
    // The truck shakes about its resting place: its stand puts that place where the truck is
    // drawn.
    engine::RectTransform* stand = SceneKit::CreateRect(
        "TruckStand", parent,
        {.position = kTruckCentre - CarController::TremblingCentre, .size = {0, 0}});
    engine::Image* truck = SceneKit::CreateImage("Truck", stand,
                                                 {.picture = kFolder + "truck",
                                                  .position = CarController::TremblingCentre,
                                                  .size = kTruckSize});
    auto* car = truck->GetGameObject()->AddComponent<CarController>();
    for (int row = 0; row < kLoadRows; ++row) {
        for (int column = 0; column < kLoadColumns; ++column) {
            const int number = row * kLoadColumns + column + 1;
            engine::RectTransform* point = SceneKit::CreateRect(
                Numbered("LoadPlace_", number), truck->GetTransform(),
                {.position = kFirstPlace + kPlaceSpacing * glm::vec2(column, row),
                 .size = kStackSize});
            point->SetLocalScale(glm::vec3(kLoadScale, kLoadScale, 1.0f));
            car->points.emplace_back(point);
        }
    }
    return car;
}

SteamController* AddPuffs(engine::GameObject* truck, engine::Transform* parent) {
    auto* steam = truck->AddComponent<SteamController>();
    for (int i = 1; i <= kPuffs; ++i) {
        // They hang where they were given off while the truck pulls away.
        const glm::vec2 offset{(i % 3 - 1) * 18.0f, -6.0f * (i - 1)};
        engine::Image* puff = SceneKit::CreateImage(Numbered("Steam_", i), parent,
                                                    {.picture = kFolder + "steam",
                                                     .position = kExhaust + offset,
                                                     .size = {kPuffSize, kPuffSize}});
        puff->raycastTarget = false;
        puff->GetGameObject()->SetActive(false);
        puff->GetGameObject()->AddComponent<SteamMover>();
        steam->steamGOs.emplace_back(puff->GetGameObject());
    }
    return steam;
}

engine::GameObject* CreateHay(int index, engine::Transform* parent,
                              const std::shared_ptr<engine::Sprite>& stack) {
    engine::Image* image = SceneKit::CreateImage(
        Numbered("Hay_", index + 1), parent,
        {.picture = kFolder + "hay_pile", .position = kHayPlaces[index], .size = kPileSize});
    engine::GameObject* hay = image->GetGameObject();
    hay->AddComponent<HayController>();
    hay->AddComponent<HayViewer>()->stackSprite = stack;
    return hay;
}
}  // namespace

void BuildHaysScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(15, kFolder + "background");
    auto* controller = scene.root->AddComponent<HaysInteractableControllers>();
    CarController* truck = CreateTruck(scene.content);
    controller->carController = truck;

    // The hand taps the heap nearest the truck; once every heap is a stack it drags one over.
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    tutorial->TutorialType = TutorialType::GameViewByActive;
    tutorial->SecondAnimation = true;
    controller->AnimationPlayer = tutorial;
    const auto stack = engine::Resources::LoadSprite(kFolder + "hay_stack");
    for (int i = 0; i < kHays; ++i) {
        engine::GameObject* hay = CreateHay(i, scene.content, stack);
        controller->interactablesObjects.emplace_back(hay);
        tutorial->TutorialTargets.emplace_back(hay->AddComponent<TutorialTarget>());
    }
    controller->interactablesObjects.emplace_back(truck->GetGameObject());
    controller->steamController = AddPuffs(truck->GetGameObject(), scene.content);
    controller->parent = SceneKit::CreateRect(
        "DragLayer", scene.content, {.size = {SceneKit::DesignWidth, SceneKit::DesignHeight}});

    engine::Transform* sounds = SceneKit::CreateRect("Sounds", scene.root->GetTransform(), {});
    controller->collectWheat = AddSound("CollectWheat", sounds, "Sounds/Effects/hay_collect");
    controller->dropWheat = AddSound("DropWheat", sounds, "Sounds/Effects/hay_drop");
    controller->carLeave = AddSound("CarLeave", sounds, "Sounds/Effects/truck_leave");
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
