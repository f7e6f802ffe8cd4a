#include "BolidScene.h"

#include <string>

#include "BolidInteractableController.h"
#include "WheelController.h"
#include "WheelViewer.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/inventory/BolidInventory.h"
#include "game/inventory/InventoryStrip.h"
#include "game/inventory/InventoryViewer.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/4_Bolid/";
// The car seen from above on the background's track, its nose to the left, inside the
// 1440 units every screen shows and clear of the strip below and the plates above.
const glm::vec2 kBolidPlace{0, 0};
const glm::vec2 kBolidSize{1000, 440};
// The wheels at the car's corners, front pair first; the body hides their inner edges.
const glm::vec2 kWheelPlaces[] = {{-315, 150}, {-315, -150}, {300, 150}, {300, -150}};
const glm::vec2 kWheelSize{200, 130};
constexpr float kStripY = -435.0f;
// A wheel let go above the strip's top edge goes onto the car.
constexpr float kBorderY = -350.0f;
// Design units a second: the car is off even a wide screen in about a second and a half.
constexpr float kDriveSpeed = 1400.0f;
// The new wheel waits unseen over the old one until it is put on.
constexpr glm::vec4 kHiddenNewWheel{1.0f, 1.0f, 1.0f, 0.0f};

library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

engine::GameObject* CreateWheel(int index, engine::Transform* car) {
    const std::string name = "Wheel_" + std::to_string(index);
    engine::Image* oldWheel = SceneKit::CreateImage(name, car,
                                                    {.picture = kFolder + "old_wheel",
                                                     .position = kWheelPlaces[index - 1],
                                                     .size = kWheelSize});
    oldWheel->raycastTarget = false;
    engine::GameObject* wheel = oldWheel->GetGameObject();
    engine::Image* newWheel = SceneKit::CreateImage(
        name + "_New", wheel->GetTransform(),
        {.picture = BolidInventory::InventoryWheelSpritePath, .size = kWheelSize});
    newWheel->raycastTarget = false;
    newWheel->color = kHiddenNewWheel;
    auto* logic = wheel->AddComponent<WheelController>();
    logic->id = index;
    logic->tireInstall = AddSound(wheel, "Sounds/Effects/tire_install");
    wheel->AddComponent<WheelViewer>()->image = newWheel;
    return wheel;
}
}  // namespace

void BuildBolidScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(4, kFolder + "background");
    auto* controller = scene.root->AddComponent<BolidInteractableController>();

    engine::RectTransform* car =
        SceneKit::CreateRect("Bolid", scene.content, {.position = kBolidPlace, .size = kBolidSize});
    for (int index = 1; index <= BolidInventory::WheelsCount; ++index)
        controller->interactablesObjects.emplace_back(CreateWheel(index, car));
    engine::Image* body =
        SceneKit::CreateImage("BolidBody", car, {.picture = kFolder + "bolid", .size = kBolidSize});
    body->raycastTarget = false;
    controller->bolid = car;
    controller->speed = kDriveSpeed * SceneKit::CanvasScaleFactor();

    controller->grabItem = AddSound(scene.root, "Sounds/Effects/pop");
    controller->carLeave = AddSound(scene.root, "Sounds/Effects/car_leave");

    controller->TopInventoryBorder =
        SceneKit::CreateRect("TopInventoryBorder", scene.content, {.position = {0, kBorderY}});
    InventoryViewer* strip = InventoryStrip::Create(scene.content, {0, kStripY});

    // The hand drags a wheel from the middle of the strip up to the car.
    AnimationPlayer::AddForStrip(scene.root, strip, TutorialAction::Drag);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
