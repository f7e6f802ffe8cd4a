#include "BlenderScene.h"

#include <string>

#include "BlenderInteractableController.h"
#include "IngredientController.h"
#include "IngredientViewer.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/application/EntryPointBase.h"
#include "framework/resources/ResourcesLoaderBase.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/inventory/BlenderInventory.h"
#include "game/inventory/InventoryStrip.h"
#include "game/inventory/InventoryViewer.h"
#include "game/inventory/StripContentFitter.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/18-blender/";
// The blender stands on the kitchen counter in the middle, clear of the strip below and of
// the counter plate and home button above. Its pictures share one canvas.
const glm::vec2 kBlenderPlace{0, 60};
const glm::vec2 kBlenderSize{420, 620};
// The half fruits vanish into the juice a little below the jar's rim.
const glm::vec2 kBlenderOpening{0, 150};
constexpr int kHalfFruits = 18;
const glm::vec2 kHalfFruitSize{140, 140};
// The glass comes to rest on the counter beside the blender.
const glm::vec2 kGlassTarget{440, -130};
const glm::vec2 kGlassSize{200, 300};
constexpr float kStripY = -435.0f;
// The empty jar: the juice shows once the first fruit is in (its alpha then reaches 2). A
// warm grey start lets the fruits' tints build up to a bright juice.
constexpr glm::vec4 kJuiceStart{0.4f, 0.35f, 0.3f, 0.0f};

library::SoundEffect* AddSound(engine::Transform* parent, const std::string& name,
                               const std::string& clip) {
    // Each on its own object, so stopping the motor leaves the switch's click alone.
    engine::GameObject* object = SceneKit::CreateRect(name, parent, {})->GetGameObject();
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

engine::Image* AddPicture(const std::string& name, engine::Transform* parent,
                          const std::string& picture, glm::vec2 size) {
    engine::Image* image =
        SceneKit::CreateImage(name, parent, {.picture = kFolder + picture, .size = size});
    image->raycastTarget = false;
    return image;
}

engine::GameObject* CreateHalfFruit(int index, engine::Transform* parent) {
    engine::Image* image =
        SceneKit::CreateImage(std::string("HalfFruit_").append(std::to_string(index)), parent,
                              {.position = kBlenderOpening, .size = kHalfFruitSize});
    image->raycastTarget = false;
    engine::GameObject* half = image->GetGameObject();
    half->AddComponent<IngredientController>();
    half->AddComponent<IngredientViewer>();
    return half;
}

void AddBlender(engine::Transform* parent, BlenderInteractableController& controller) {
    engine::RectTransform* blender =
        SceneKit::CreateRect("Blender", parent, {.position = kBlenderPlace, .size = kBlenderSize});
    AddPicture("BlenderBack", blender, "blender", kBlenderSize);
    engine::Image* juice = AddPicture("Juice", blender, "juice", kBlenderSize);
    juice->color = kJuiceStart;
    AddPicture("BlenderFront", blender, "blender_front", kBlenderSize);
    controller.JuiceImage = juice;
    controller.blenderBody = blender;
    controller.blenderPoint = SceneKit::CreateRect(
        "BlenderPoint", parent, {.position = kBlenderPlace + kBlenderOpening, .size = {10, 10}});
}

void AddGlass(engine::Transform* parent, BlenderInteractableController& controller) {
    engine::RectTransform* glass =
        SceneKit::CreateRect("Glass", parent, {.position = kGlassTarget, .size = kGlassSize});
    engine::Image* juice = AddPicture("GlassJuice", glass, "glass_juice", kGlassSize);
    juice->color = glm::vec4(0.0f);
    AddPicture("GlassPicture", glass, "glass", kGlassSize);
    controller.glass = glass;
    controller.GlassJuiceImage = juice;
    controller.BlenderTargetPoint =
        SceneKit::CreateRect("BlenderTargetPoint", parent, {.position = kGlassTarget});
}

void AddFruitSprites(BlenderInteractableController& controller) {
    // The very pictures the strip shows, so a tapped fruit is known by its picture.
    framework::ResourcesLoaderBase* loader = framework::EntryPointBase::ResourcesLoader();
    if (!loader) return;
    controller.AppleSprite = loader->LoadSprite(BlenderInventory::InventoryAppleSpritePath);
    controller.BananaSprite = loader->LoadSprite(BlenderInventory::InventoryBananaSpritePath);
    controller.CherrySprite = loader->LoadSprite(BlenderInventory::InventoryCherrySpritePath);
}
}  // namespace

void BuildBlenderScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(18, kFolder + "background");
    auto* controller = scene.root->AddComponent<BlenderInteractableController>();
    AddBlender(scene.content, *controller);
    AddGlass(scene.content, *controller);
    for (int index = 1; index <= kHalfFruits; ++index)
        controller->interactablesObjects.emplace_back(CreateHalfFruit(index, scene.content));
    AddFruitSprites(*controller);

    engine::Transform* sounds = SceneKit::CreateRect("BlenderSounds", scene.content, {});
    controller->grab = AddSound(sounds, "GrabSound", "Sounds/Effects/pop");
    controller->fruitDrop = AddSound(sounds, "FruitDropSound", "Sounds/Effects/fruit_drop");
    controller->blenderSwitch =
        AddSound(sounds, "BlenderSwitchSound", "Sounds/Effects/blender_switch");
    controller->blenderRun = AddSound(sounds, "BlenderRunSound", "Sounds/Effects/blender_run");

    InventoryViewer* strip = InventoryStrip::Create(scene.content, {0, kStripY});
    controller->InventoryViewer = strip;
    // Eighteen fruits are twice what the strip shows: it scrolls, from its left end.
    StripContentFitter::AddTo(*strip);

    // The hand taps a fruit in the middle of the strip.
    AnimationPlayer::AddForStrip(scene.root, strip, TutorialAction::Tap);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
