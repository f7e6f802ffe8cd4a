#include "RainbowScene.h"

#include <memory>
#include <string>

#include "RainbowColorController.h"
#include "RainbowInteractableController.h"
#include "RainbowViewer.h"
#include "engine/audio/AudioClip.h"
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
const std::string kFolder = "Graphics/7_Rainbow/";
constexpr int kBands = 7;
// Every band picture and the blank rainbow share one canvas: the arcs' centre lies on its
// bottom edge less a 10-unit margin, the outer radius is 600 and each band 58 thick, red
// outermost. The rainbow stands on the hills just above the strip and stays below the
// counter plate and the home button on every screen.
const glm::vec2 kRainbowSize{1220, 614};
const glm::vec2 kRainbowCentre{0, -23};
constexpr float kArcCentreY = -320.0f;
constexpr float kOuterRadius = 600.0f;
constexpr float kBandWidth = 58.0f;
// Each band's number stands on its band at the top of the arc.
const glm::vec2 kNumberSize{40, 53};
// Fill progress a second: each band fills in 1.25 seconds.
constexpr float kFillSpeed = 0.8f;
constexpr float kStripY = -435.0f;

// `prefix` followed by the number, built by appending.
std::string Numbered(std::string prefix, int id) {
    prefix += std::to_string(id);
    return prefix;
}

library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

engine::GameObject* CreateBand(int id, engine::Transform* parent,
                               const engine::Ref<library::SoundEffect>& paint) {
    // The band is invisible until painted; it never takes touches (a pot paints it wherever
    // the pot is let go).
    engine::Image* image = SceneKit::CreateImage(
        Numbered("Band_", id), parent, {.position = kRainbowCentre, .size = kRainbowSize});
    image->raycastTarget = false;
    engine::GameObject* band = image->GetGameObject();
    auto* logic = band->AddComponent<RainbowColorController>();
    logic->Id = id;
    logic->paint = paint;
    band->AddComponent<RainbowViewer>()->speed = kFillSpeed;
    return band;
}

void CreateNumber(int id, engine::Transform* parent) {
    const float middle = kOuterRadius - kBandWidth * (static_cast<float>(id) - 0.5f);
    engine::Image* number =
        SceneKit::CreateImage(Numbered("Number_", id), parent,
                              {.picture = Numbered("Graphics/Common/Digits/", id),
                               .position = {0, kArcCentreY + middle},
                               .size = kNumberSize});
    number->raycastTarget = false;
}
}  // namespace

void BuildRainbowScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(7, kFolder + "background");
    auto* controller = scene.root->AddComponent<RainbowInteractableController>();
    controller->grabItem = AddSound(scene.root, "Sounds/Effects/pot_grab");
    controller->splash = AddSound(scene.root, "Sounds/Effects/splash");
    engine::Image* blank = SceneKit::CreateImage(
        "RainbowOutline", scene.content,
        {.picture = kFolder + "rainbow_outline", .position = kRainbowCentre, .size = kRainbowSize});
    blank->raycastTarget = false;
    engine::Ref<library::SoundEffect> paint = AddSound(scene.root, "Sounds/Effects/paint_brush");
    for (int id = 1; id <= kBands; ++id) {
        controller->interactablesObjects.emplace_back(CreateBand(id, scene.content, paint));
    }
    engine::Image* clouds = SceneKit::CreateImage(
        "RainbowClouds", scene.content,
        {.picture = kFolder + "clouds", .position = kRainbowCentre, .size = kRainbowSize});
    clouds->raycastTarget = false;
    for (int id = 1; id <= kBands; ++id) CreateNumber(id, scene.content);
    InventoryViewer* strip = InventoryStrip::Create(scene.content, {0, kStripY});

    // The hand drags the pot in the middle of the strip up to the rainbow.
    AnimationPlayer::AddForStrip(scene.root, strip, TutorialAction::Drag);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
