/*
 * Builds the objects of the egg-catching activity and connects their components, which carry the
 * play afterwards. BuildEggsScene opens the scene with ActivitySceneKit::Begin, puts the
 * controller and the tutorial player on the root, and stores in the controller what the helpers
 * create: hens, a container for broken eggs, the floor, the tray slots and the basket.
 * ActivitySceneKit::Finish closes the build once those references are set. Places and sizes come
 * from the constants at the top, with x 0 in the middle and y growing upwards, so many of them
 * depend on one another.
 */
#include "EggsScene.h"

#include <string>

#include "BasketController.h"
#include "CkickenController.h"
#include "EggController.h"
#include "EggPointController.h"
#include "EggViewer.h"
#include "EggsInteractableController.h"
#include "FloorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/activity/MiniGameController.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"
#include "library/effects/SpriteAnimator.h"
#include "library/scene/ColliderTrigger2D.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/13-eggs/";
// Four hens on the shelf, below the counter plate and the home button and inside the centre
// that a 4:3 screen shows.
constexpr int kChickenCount = 4;
// Puts the hens at x -510, -170, 170 and 510; with nests 240 wide the row spans -630 to 630.
constexpr float kChickenSpacing = 340.0f;
constexpr float kChickenY = 175.0f;
const glm::vec2 kChickenSize{220, 200};
const glm::vec2 kNestSize{240, 90};
// The nest reaches from y 60 to 150 and the hen from 75 to 275, so the nest, created after its
// hen, covers the hen's lower part.
constexpr float kNestY = 105.0f;
// A new egg starts just under the hen, in front of the nest.
constexpr float kEggStartY = 95.0f;
// Shared by the egg's picture, its collider and the tray slots, so a change here also moves the
// point at which an egg touches something.
const glm::vec2 kEggSize{70, 90};
const glm::vec2 kBrokenEggSize{130, 70};
// The broken picture lies where the egg's lower end touched the ground.
constexpr float kBrokenEggY = -30.0f;
// The pictures of the laying animation each stay this long.
constexpr float kLayingFrameSeconds = 0.2f;
// The basket slides along one line above the ground; eggs are caught at its rim.
constexpr float kBasketY = -245.0f;
const glm::vec2 kBasketSize{270, 184};
// Narrower than the basket's picture by 25 on each side, so the outer edge of the basket does not
// catch.
const glm::vec2 kBasketMouthSize{220, 40};
// Measured from the basket's centre: -245 + 55 = -190, so the catching band lies between y -210
// and -170.
constexpr float kBasketMouthY = 55.0f;
// The ground line, across any screen.
constexpr float kFloorY = -370.0f;
// Centred on y -370, the floor has its upper edge at -350, a little under the basket picture's
// lower edge at -337.
const glm::vec2 kFloorSize{4000, 40};
// The egg tray in front: one slot per egg to catch, filled from the left.
constexpr int kSlotCount = 13;
// Slots are 70 wide, so neighbours stand 20 apart.
constexpr float kSlotSpacing = 90.0f;
constexpr float kSlotY = -468.0f;
const glm::vec2 kTrayPlace{0, -470};
// The outermost slot ends at 540 + 35 = 575, which leaves 55 of the tray's half width of 630 free
// on each side.
const glm::vec2 kTraySize{1260, 130};

// Takes the full resource path of the clip. Each call adds another SoundEffect, so one object may
// hold several, as the scene root does for catch and crack.
library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

// "Slot_" and 1 make "Slot_1".
std::string Numbered(const std::string& name, int number) {
    std::string numbered = name;
    numbered += std::to_string(number);
    return numbered;
}

// Centres the row on x 0. The float divisor matters with an even count: the first hen gets (0 -
// 1.5) * 340 = -510, while integer division would give -340 and shift the whole row to the right.
float ChickenX(int index) { return (index - (kChickenCount - 1) / 2.0f) * kChickenSpacing; }

// The egg template. Falling eggs are the only objects whose names start with "FallingEgg".
engine::Prefab EggTemplate() {
    // The builder captures nothing and uses only constants of this file, so it does not depend on
    // anything local to the caller that stores the prefab.
    return engine::Prefab("Egg", [] {
        engine::Image* image = SceneKit::CreateImage(
            "FallingEgg", nullptr, {.picture = kFolder + "egg", .size = kEggSize});
        image->raycastTarget = false;
        engine::GameObject* egg = image->GetGameObject();
        // Gravity does not move a kinematic body, so the egg's fall has to come from code.
        egg->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        egg->AddComponent<engine::BoxCollider2D>()->size = kEggSize;
        egg->AddComponent<EggController>();
        engine::Image* broken = SceneKit::CreateImage("BrokenEgg", egg->GetTransform(),
                                                      {.picture = kFolder + "egg_broken",
                                                       .position = {0, kBrokenEggY},
                                                       .size = kBrokenEggSize});
        broken->raycastTarget = false;
        // The broken picture is a child of the egg and therefore moves with it; the viewer gets a
        // direct reference to it.
        egg->AddComponent<EggViewer>()->brokenEgg = broken->GetGameObject();
        return egg;
    });
}

CkickenController* CreateChicken(int index, engine::Transform* parent) {
    const float x = ChickenX(index);
    engine::Image* image = SceneKit::CreateImage(
        Numbered("Chicken_", index + 1), parent,
        {.picture = kFolder + "chicken", .position = {x, kChickenY}, .size = kChickenSize});
    image->raycastTarget = false;
    engine::GameObject* object = image->GetGameObject();
    auto* animator = object->AddComponent<library::SpriteAnimator>();
    animator->delayBetweenSprites = kLayingFrameSeconds;
    const auto squat = engine::Resources::LoadSprite(kFolder + "chicken_laying_1");
    const auto flap = engine::Resources::LoadSprite(kFolder + "chicken_laying_2");
    // Two pictures played twice: four frames of 0.2 seconds make one laying last 0.8 seconds.
    animator->animationSprites = {squat, flap, squat, flap};
    auto* chicken = object->AddComponent<CkickenController>();
    chicken->defaultSprite = engine::Resources::LoadSprite(kFolder + "chicken");
    // A sibling of the hen, not its child, so the place is in the parent's units: the hen's x, and
    // 175 - 95 = 80 below her centre.
    chicken->eggStartPosition = SceneKit::CreateRect(Numbered("EggStart_", index + 1), parent,
                                                     {.position = {x, kEggStartY}});
    chicken->eggController = EggTemplate();
    chicken->chickenMakesEgg = AddSound(object, "Sounds/Effects/egg_lay");
    engine::Image* nest = SceneKit::CreateImage(
        Numbered("Nest_", index + 1), parent,
        {.picture = kFolder + "nest", .position = {x, kNestY}, .size = kNestSize});
    nest->raycastTarget = false;
    return chicken;
}

// Gives an object a collider and the component that reports its overlaps. Call it before adding a
// controller such as FloorController, whose Awake looks for ColliderTrigger2D on the same object.
engine::GameObject* AddTrigger(engine::GameObject* object, glm::vec2 size, glm::vec2 offset) {
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->size = size;
    collider->offset = offset;
    object->AddComponent<library::ColliderTrigger2D>();
    return object;
}

BasketController* CreateBasket(engine::Transform* parent, AnimationPlayer& tutorial) {
    engine::Image* image = SceneKit::CreateImage(
        "Basket", parent,
        {.picture = kFolder + "basket", .position = {0, kBasketY}, .size = kBasketSize});
    engine::GameObject* object =
        AddTrigger(image->GetGameObject(), kBasketMouthSize, {0, kBasketMouthY});
    // The hand drags the basket to the side.
    auto* target = object->AddComponent<TutorialTarget>();
    // The target needs both the action to show and the image it concerns before the player can
    // make use of it.
    target->TutorialAction = TutorialAction::DragRight;
    target->ItemImage = image;
    tutorial.TutorialTargets.emplace_back(target);
    return object->AddComponent<BasketController>();
}

FloorController* CreateFloor(engine::Transform* parent) {
    engine::RectTransform* floor =
        SceneKit::CreateRect("Floor", parent, {.position = {0, kFloorY}, .size = kFloorSize});
    // The collider has the size of the rectangle and no offset, so the two constants for the floor
    // describe the touching area exactly.
    return AddTrigger(floor->GetGameObject(), kFloorSize, {0, 0})->AddComponent<FloorController>();
}

void CreateTray(EggsInteractableController& controller, engine::Transform* parent) {
    engine::Image* tray = SceneKit::CreateImage(
        "Tray", parent, {.picture = kFolder + "tray", .position = kTrayPlace, .size = kTraySize});
    tray->raycastTarget = false;
    for (int i = 0; i < kSlotCount; ++i) {
        // With 13 slots the middle index is 6: the first slot lies at (0 - 6) * 90 = -540, the
        // seventh at 0 and the last at 540.
        const float x = (i - (kSlotCount - 1) / 2.0f) * kSlotSpacing;
        engine::RectTransform* slot = SceneKit::CreateRect(
            Numbered("Slot_", i + 1), parent, {.position = {x, kSlotY}, .size = kEggSize});
        slot->GetGameObject()->AddComponent<EggPointController>();
        // The list keeps the slots from left to right, so the direction of this loop decides their
        // order for the controller.
        controller.interactablesObjects.emplace_back(slot->GetGameObject());
    }
}
}  // namespace

void BuildEggsScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(13, kFolder + "background");
    auto* controller = scene.root->AddComponent<EggsInteractableController>();
    // Created before the basket, because CreateBasket enters the basket in this player's list of
    // targets.
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    controller->AnimationPlayer = tutorial;
    controller->eggCatch = AddSound(scene.root, "Sounds/Effects/egg_catch");
    controller->eggCrack = AddSound(scene.root, "Sounds/Effects/egg_crack");
    // Siblings created later are drawn in front, so the order of the calls below is also the order
    // of depth: hens, broken eggs, tray, basket.
    for (int i = 0; i < kChickenCount; ++i)
        controller->chickens.emplace_back(CreateChicken(i, scene.content));
    controller->brokenEggParent = SceneKit::CreateRect(
        "BrokenEggs", scene.content, {.size = {SceneKit::DesignWidth, SceneKit::DesignHeight}});
    controller->floorController = CreateFloor(scene.content);
    CreateTray(*controller, scene.content);
    controller->basketController = CreateBasket(scene.content, *tutorial);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
