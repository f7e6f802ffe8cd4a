#include "TrampolineScene.h"

#include <string>

#include "LowerPanelChecker.h"
#include "RightPanelChecker.h"
#include "TramplineController.h"
#include "TramplineInteractableController.h"
#include "WaterMelonController.h"
#include "WaterMelonViewer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/activity/MiniGameController.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/ColliderTrigger2D.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/16-trampoline/";
// Fewer than the sixteen to bounce: a melon that went out on the right flies in again.
constexpr int kMelonCount = 4;
const glm::vec2 kMelonSize{150, 120};
// The box a melon touches with, inside its picture: a spinning melon's corners stay near its
// outline, so it bounces when it meets the mat, not before.
const glm::vec2 kMelonBox{110, 90};
const glm::vec2 kTrampolinePlace{0, -330};
const glm::vec2 kTrampolineSize{320, 160};
// The springy top of the trampoline, in the trampoline's own space.
const glm::vec2 kMatOffset{0, 50};
const glm::vec2 kMatSize{260, 40};
// The grass the melons break on; wider than any screen.
constexpr float kGroundY = -470.0f;
const glm::vec2 kGroundSize{8000, 60};
// Melons wait out of sight beside the left edge, on the ground's height, so nothing takes them
// for a flying one.
constexpr float kWaitingY = kGroundY;
// The launch heights, low enough that a melon flying in passes under the counter plate, and the
// stretch of grass the melons come down on, which the trampoline reaches whole on a 4:3 screen.
constexpr float kLowestLaunch = 50.0f;
constexpr float kHighestLaunch = 200.0f;
constexpr float kLandingHalfWidth = 500.0f;
// Out on the right, a sensor as tall as any screen catches the bounced melons.
const glm::vec2 kRightSensorSize{100, 3000};

engine::GameObject* CreateMelon(int index, engine::Transform* parent, engine::Transform* broken) {
    std::string name = "Watermelon_";
    name += std::to_string(index + 1);
    engine::Image* image = SceneKit::CreateImage(
        name, parent,
        {.picture = kFolder + "watermelon", .position = {0, kWaitingY}, .size = kMelonSize});
    image->raycastTarget = false;
    engine::GameObject* melon = image->GetGameObject();
    melon->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = melon->AddComponent<engine::BoxCollider2D>();
    box->size = kMelonBox;
    box->SetEnabled(false);
    engine::Image* brokenImage =
        SceneKit::CreateImage("BrokenPicture", melon->GetTransform(), {.size = kMelonSize});
    brokenImage->raycastTarget = false;
    brokenImage->SetEnabled(false);
    auto* controller = melon->AddComponent<WaterMelonController>();
    controller->parent = parent;
    controller->brokenParent = broken;
    auto* viewer = melon->AddComponent<WaterMelonViewer>();
    viewer->normalSprite = image->sprite;
    viewer->BrokenMelon1 = engine::Resources::LoadSprite(kFolder + "watermelon_broken_1");
    viewer->BrokenMelon2 = engine::Resources::LoadSprite(kFolder + "watermelon_broken_2");
    viewer->BrokenImage = brokenImage;
    return melon;
}

engine::RectTransform* CreatePoint(const std::string& name, engine::Transform* parent,
                                   glm::vec2 position) {
    return SceneKit::CreateRect(name, parent, {.position = position, .size = {10, 10}});
}

template <class Sensor>
Sensor* CreateSensor(const std::string& name, engine::Transform* parent, glm::vec2 position,
                     glm::vec2 size) {
    engine::GameObject* object =
        SceneKit::CreateRect(name, parent, {.position = position, .size = size})->GetGameObject();
    object->AddComponent<engine::BoxCollider2D>()->size = size;
    object->AddComponent<library::ColliderTrigger2D>();
    return object->AddComponent<Sensor>();
}

TramplineController* CreateTrampoline(engine::Transform* parent,
                                      TramplineInteractableController& controller,
                                      AnimationPlayer& tutorial) {
    engine::Image* image = SceneKit::CreateImage(
        "Trampoline", parent,
        {.picture = kFolder + "trampoline", .position = kTrampolinePlace, .size = kTrampolineSize});
    engine::GameObject* object = image->GetGameObject();
    auto* mat = object->AddComponent<engine::BoxCollider2D>();
    mat->size = kMatSize;
    mat->offset = kMatOffset;
    object->AddComponent<library::ColliderTrigger2D>();
    auto* trampoline = object->AddComponent<TramplineController>();
    engine::Image* pressed =
        SceneKit::CreateImage("TrampolinePressed", object->GetTransform(),
                              {.picture = kFolder + "trampoline_down", .size = kTrampolineSize});
    pressed->raycastTarget = false;
    pressed->SetEnabled(false);
    controller.trampolineDown = pressed;
    // The hand drags the trampoline sideways.
    auto* target = object->AddComponent<TutorialTarget>();
    target->TutorialAction = TutorialAction::DragRight;
    target->ItemImage = image;
    tutorial.TutorialTargets.emplace_back(target);
    return trampoline;
}

library::SoundEffect* CreateSound(engine::GameObject* owner, const std::string& name) {
    auto* sound = owner->AddComponent<library::SoundEffect>();
    std::string path = "Sounds/Effects/";
    path += name;
    sound->clip = engine::AudioClip::Load(path);
    return sound;
}
}  // namespace

void BuildTrampolineScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(16, kFolder + "background");
    auto* controller = scene.root->AddComponent<TramplineInteractableController>();
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    controller->AnimationPlayer = tutorial;
    controller->canvasRect = static_cast<engine::RectTransform*>(scene.root->GetTransform());
    controller->watermelonCrack = CreateSound(scene.root, "watermelon_crack");
    controller->watermelonJump = CreateSound(scene.root, "watermelon_jump");

    engine::Transform* content = scene.content;
    controller->firstSpawnPoint = CreatePoint("FirstSpawnPoint", content, {0, kLowestLaunch});
    controller->lastSpawnPoint = CreatePoint("LastSpawnPoint", content, {0, kHighestLaunch});
    controller->firstLowerPoint =
        CreatePoint("FirstLowerPoint", content, {-kLandingHalfWidth, kGroundY});
    controller->lastLowerPoint =
        CreatePoint("LastLowerPoint", content, {kLandingHalfWidth, kGroundY});
    controller->lowerPanelChecker =
        CreateSensor<LowerPanelChecker>("GroundSensor", content, {0, kGroundY}, kGroundSize);
    auto* right = CreateSensor<RightPanelChecker>("RightSensor", content, {0, 0}, kRightSensorSize);
    controller->rightPanelChecker = right;
    controller->rightPanelCollider = right->GetComponent<engine::BoxCollider2D>();

    // Broken melons lie on the grass behind the trampoline; flying ones pass in front of it.
    engine::RectTransform* broken = SceneKit::CreateRect("BrokenMelons", content, {.size = {0, 0}});
    controller->tramplineController = CreateTrampoline(content, *controller, *tutorial);
    engine::RectTransform* melons = SceneKit::CreateRect("Watermelons", content, {.size = {0, 0}});
    controller->watermelonContainer = melons;
    for (int i = 0; i < kMelonCount; ++i) {
        controller->interactablesObjects.emplace_back(CreateMelon(i, melons, broken));
    }
    controller->firstWatermelon =
        controller->interactablesObjects.front()->GetComponent<engine::Image>();
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
