#include "RocketsScene.h"

#include <string>

#include "RocketController.h"
#include "RocketViewer.h"
#include "RocketsInteractableController.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/inventory/InventoryStrip.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/3_Rocket/";
// The rockets stand on the background's launch pads, 420 apart, their bottoms at y -280.
constexpr float kRocketSpacing = 420.0f;
constexpr float kRocketBottom = -280.0f;
const glm::vec2 kRocketSize{240, 544};
// The part pictures stacked: the body 168 and the tail 368 below the top of the nose (the
// pictures overlap where their outlines meet).
struct PartSlot {
    float top;
    glm::vec2 size;
};
const PartSlot kPartSlots[] = {{0, {240, 176}}, {168, {240, 208}}, {368, {240, 176}}};
// The flame tucks its top under the nozzle's mouth.
constexpr float kFlameTop = 512.0f;
const glm::vec2 kFlameSize{160, 240};
// The outlines picture: one rocket every 420 units, with a 4-unit margin above.
const glm::vec2 kOutlinesSize{1080, 552};
constexpr float kStripY = -435.0f;

library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

// A point `fromTop` below the top edge of the rocket, relative to its centre.
float BelowTop(float fromTop, float height) { return kRocketSize.y / 2 - fromTop - height / 2; }

engine::GameObject* CreateRocket(int index, engine::Transform* parent,
                                 RocketsInteractableController& controller) {
    glm::vec2 place{(index - 2) * kRocketSpacing, kRocketBottom + kRocketSize.y / 2};
    // An invisible picture over the whole rocket receives the drops.
    engine::Image* hitArea = SceneKit::CreateImage("Rocket_" + std::to_string(index), parent,
                                                   {.position = place, .size = kRocketSize});
    hitArea->color = glm::vec4(0.0f);
    engine::GameObject* rocket = hitArea->GetGameObject();
    engine::Image* flame =
        SceneKit::CreateImage("EngineFlame_" + std::to_string(index), rocket->GetTransform(),
                              {.picture = kFolder + "engine_flame",
                               .position = {0, BelowTop(kFlameTop, kFlameSize.y)},
                               .size = kFlameSize});
    flame->raycastTarget = false;
    controller.RocketsAnimationObjects.emplace_back(flame->GetGameObject());
    auto* viewer = rocket->AddComponent<RocketViewer>();
    for (int part = 1; part <= 3; ++part) {
        const PartSlot& slot = kPartSlots[part - 1];
        engine::Image* image = SceneKit::CreateImage(
            "Rocket_" + std::to_string(index) + "_Part_" + std::to_string(part),
            rocket->GetTransform(),
            {.position = {0, BelowTop(slot.top, slot.size.y)}, .size = slot.size});
        image->raycastTarget = false;
        viewer->parts.emplace_back(image);
    }
    auto* logic = rocket->AddComponent<RocketController>();
    logic->rocketPartInstalled = AddSound(rocket, "Sounds/Effects/part_installed");
    logic->rocketLaunch = AddSound(rocket, "Sounds/Effects/rocket_launch");
    return rocket;
}
}  // namespace

void BuildRocketsScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(3, kFolder + "background");
    auto* controller = scene.root->AddComponent<RocketsInteractableController>();
    engine::Image* outlines =
        SceneKit::CreateImage("RocketOutlines", scene.content,
                              {.picture = kFolder + "rockets_outline",
                               .position = {0, kRocketBottom + kRocketSize.y / 2},
                               .size = kOutlinesSize});
    outlines->raycastTarget = false;
    controller->shapes = outlines;
    for (int index = 1; index <= 3; ++index) {
        controller->interactablesObjects.emplace_back(
            CreateRocket(index, scene.content, *controller));
    }
    InventoryStrip::Create(scene.content, {0, kStripY});
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
