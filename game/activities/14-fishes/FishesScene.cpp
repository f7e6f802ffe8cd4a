#include "FishesScene.h"

#include <string>

#include "Boat.h"
#include "FishController.h"
#include "Fishesinteractablecontroller.h"
#include "RodController.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/ColliderTrigger2D.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/14-fishes/";
// The fish swim across their whole range (local x -900 to 900) inside the centre that a 4:3
// screen shows whole: the water, the line and the boat's hold are drawn at this scale, so a
// fish keeps its size from the water to the boat.
constexpr float kSwimScale = 0.7f;
constexpr int kRows = 4;
constexpr int kFishInARow = 4;
// Rows in design units, the top one just under the boat's keel.
constexpr float kTopRowY = -30.0f;
constexpr float kRowSpacing = 110.0f;
const glm::vec2 kFishSize{220, 175};
const glm::vec2 kFishColliderSize{200, 140};
constexpr int kFishKinds = 3;
// The line leaves the rod's tip; at rest the hook hangs over the boat's hold.
const glm::vec2 kRodTip{175, 390};
const glm::vec2 kLineRestSize{6, 120};
const glm::vec2 kHookSize{60, 80};
const glm::vec4 kLineColour{0.24f, 0.17f, 0.12f, 1.0f};
// The line moves this many design units per physics step.
constexpr float kLineStep = 3.0f;
const glm::vec2 kBoatPlace{40, 150};
const glm::vec2 kBoatSize{620, 200};
const glm::vec2 kHoldPlace{175, 220};
const glm::vec2 kCatPlace{-170, 250};
const glm::vec2 kCatSize{240, 280};
const glm::vec2 kRodPlace{35, 310};
const glm::vec2 kRodSize{300, 200};

library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load("Sounds/Effects/" + clip);
    return sound;
}

engine::Image* Scenery(const std::string& name, engine::Transform* parent, const ImageDef& def) {
    engine::Image* image = SceneKit::CreateImage(name, parent, def);
    image->raycastTarget = false;
    return image;
}

// Every fish has the same name: whoever looks for "Fish" finds the first one still swimming, as
// caught fish leave the water.
engine::GameObject* CreateFish(int index, engine::Transform* water) {
    const int row = index / kFishInARow;
    const int column = index % kFishInARow;
    // Neighbouring rows start staggered, so that the school does not begin in columns.
    const float x =
        (column - (kFishInARow - 1) / 2.0f) * 460.0f + (row % 2 == 0 ? -110.0f : 110.0f);
    const float y = (kTopRowY - row * kRowSpacing) / kSwimScale;
    engine::Image* image = SceneKit::CreateImage(
        "Fish", water,
        {.picture = kFolder + "fish_" + std::to_string(index % kFishKinds + 1),
         .position = {x, y},
         .size = kFishSize});
    engine::GameObject* fish = image->GetGameObject();
    fish->AddComponent<engine::BoxCollider2D>()->size = kFishColliderSize;
    auto* controller = fish->AddComponent<FishController>();
    // Each fish a little faster or slower than its neighbour, so they do not swim in step.
    controller->speed = 1.6f + 0.3f * static_cast<float>((index * 7) % 4);
    engine::Ref<FishController> ref(controller);
    fish->AddComponent<engine::Button>()->onClick.Subscribe([ref] {
        if (ref) ref->Choose();
    });
    return fish;
}

Boat* CreateBoat(engine::Transform* parent) {
    auto* boatRect = SceneKit::CreateRect("Boat", parent, {.size = {1920, 1080}});
    auto* boat = boatRect->GetGameObject()->AddComponent<Boat>();
    // The hold comes first, so a fish dropping into it goes behind the boat's side.
    auto* hold = SceneKit::CreateRect("FishesContainer", boatRect,
                                      {.position = kHoldPlace, .size = {10, 10}});
    hold->SetLocalScale({kSwimScale, kSwimScale, 1});
    boat->fishesContainer = hold;
    Scenery("BoatHull", boatRect,
            {.picture = kFolder + "boat", .position = kBoatPlace, .size = kBoatSize});
    return boat;
}
}  // namespace

void BuildFishesScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(14, kFolder + "background");
    auto* controller = scene.root->AddComponent<Fishesinteractablecontroller>();
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    controller->AnimationPlayer = tutorial;

    auto* water = SceneKit::CreateRect("Water", scene.content, {.size = {2560, 1080}});
    water->SetLocalScale({kSwimScale, kSwimScale, 1});
    for (int i = 0; i < kRows * kFishInARow; ++i) {
        engine::GameObject* fish = CreateFish(i, water);
        controller->interactablesObjects.emplace_back(fish);
        tutorial->TutorialTargets.emplace_back(fish->AddComponent<TutorialTarget>());
    }

    engine::Image* cat =
        Scenery("Cat", scene.content,
                {.picture = kFolder + "cat", .position = kCatPlace, .size = kCatSize});
    Boat* boat = CreateBoat(scene.content);
    Scenery("Rod", scene.content,
            {.picture = kFolder + "rod", .position = kRodPlace, .size = kRodSize});
    engine::Image* eyelids =
        Scenery("CatEyelids", cat->GetTransform(),
                {.picture = kFolder + "cat_eyelids", .position = {0, 60}, .size = {130, 44}});
    engine::Image* mouth =
        Scenery("CatMouth", cat->GetTransform(),
                {.picture = kFolder + "cat_mouth", .position = {0, 24}, .size = {56, 40}});
    eyelids->GetGameObject()->SetActive(false);
    mouth->GetGameObject()->SetActive(false);
    controller->catEyelids = eyelids;
    controller->catMouth = mouth;

    // The line hangs from its top edge at the rod's tip and grows downwards.
    // The line is a plain colour: its length changes every physics step, and a picture
    // would be drawn anew at every new length.
    engine::Image* line =
        Scenery("Line", scene.content, {.position = kRodTip, .size = kLineRestSize});
    line->color = kLineColour;
    auto* lineRect = line->GetRectTransform();
    lineRect->pivot = {0.5f, 1.0f};
    lineRect->SetLocalScale({kSwimScale, kSwimScale, 1});
    engine::Image* hook = Scenery(
        "Hook", lineRect, {.picture = kFolder + "hook", .anchor = {0.5f, 0.0f}, .size = kHookSize});
    hook->GetRectTransform()->pivot = {0.5f, 1.0f};
    // A kinematic body: the physics then tells the hook's overlaps with the fish's colliders.
    hook->GetGameObject()->AddComponent<engine::Rigidbody2D>()->SetBodyType(
        engine::RigidbodyType2D::Kinematic);
    auto* hookCollider = hook->GetGameObject()->AddComponent<engine::BoxCollider2D>();
    hookCollider->size = {kHookSize.x, kHookSize.x};
    hookCollider->offset = {0, -kHookSize.y + kHookSize.x / 2};
    auto* trigger = hook->GetGameObject()->AddComponent<library::ColliderTrigger2D>();

    auto* rod = line->GetGameObject()->AddComponent<RodController>();
    rod->speed = kLineStep / kSwimScale;
    rod->hook = trigger;
    rod->boat = boat;
    rod->baitIn = AddSound(line->GetGameObject(), "bait_in");
    rod->baitOut = AddSound(line->GetGameObject(), "bait_out");
    rod->ropeOut = AddSound(line->GetGameObject(), "reel_out");
    rod->ropeIn = AddSound(line->GetGameObject(), "reel_in");
    controller->rodController = rod;
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
