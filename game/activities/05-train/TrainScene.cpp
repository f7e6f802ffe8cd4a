#include "TrainScene.h"

#include <string>

#include "Train.h"
#include "TrainInteractableController.h"
#include "VagonController.h"
#include "VagonViewer.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/effects/SteamController.h"
#include "game/effects/SteamMover.h"
#include "game/inventory/InventoryStrip.h"
#include "game/inventory/InventoryViewer.h"
#include "game/tutorial/AnimationPlayer.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/5_Train/";
// The train stands on the background's rails (their top at y -250), the locomotive in front
// on the left, then the five places; all of it inside the 1440 units every screen shows.
constexpr float kTrainY = -105.0f;
const glm::vec2 kLocomotivePlace{-565, 17};
const glm::vec2 kLocomotiveSize{310, 330};
constexpr float kFirstPlaceX = -305.0f;
constexpr float kPlaceSpacing = 215.0f;
constexpr float kPlaceY = -56.0f;
const glm::vec2 kPlaceSize{210, 180};
constexpr int kPlaces = 5;
// The puffs start at the chimney's top and drift up and back as the train pulls away.
const glm::vec2 kChimneyTop{-640, 190};
constexpr int kPuffs = 5;
constexpr float kPuffSize = 110.0f;
constexpr float kStripY = -435.0f;
// A wagon let go above the strip's top edge goes onto the train.
constexpr float kBorderY = -350.0f;
// Design units a frame: at 60 frames a second the last wagon is off even a wide screen.
constexpr float kDriveSpeed = 7.0f;

library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

engine::GameObject* CreatePlace(int index, engine::Transform* train) {
    const std::string name = "Wagon_" + std::to_string(index);
    const glm::vec2 place{kFirstPlaceX + (index - 1) * kPlaceSpacing, kPlaceY};
    // The empty place is a dashed outline on a bare chassis; the wagon covers it.
    engine::Image* outline = SceneKit::CreateImage(
        name, train, {.picture = kFolder + "wagon_place", .position = place, .size = kPlaceSize});
    engine::GameObject* object = outline->GetGameObject();
    engine::Image* wagon =
        SceneKit::CreateImage(name + "_Picture", object->GetTransform(), {.size = kPlaceSize});
    wagon->raycastTarget = false;
    auto* logic = object->AddComponent<VagonController>();
    auto* viewer = object->AddComponent<VagonViewer>();
    viewer->vagonController = logic;
    viewer->vagonImage = wagon;
    // The outline would show above an open wagon's cargo: it goes when the wagon comes.
    logic->VagonSetted.Subscribe([hint = engine::Ref<engine::Image>(outline)](int, auto) {
        if (hint) hint->color = glm::vec4(0.0f);
    });
    return object;
}

// The puffs hang in the air where they were given off, while the train pulls away.
void AddPuffs(engine::Transform* parent, SteamController& steam) {
    for (int i = 1; i <= kPuffs; ++i) {
        engine::Image* puff =
            SceneKit::CreateImage("Steam_" + std::to_string(i), parent,
                                  {.picture = kFolder + "steam",
                                   .position = kChimneyTop + glm::vec2(0, kTrainY),
                                   .size = {kPuffSize, kPuffSize}});
        puff->raycastTarget = false;
        puff->GetGameObject()->SetActive(false);
        puff->GetGameObject()->AddComponent<SteamMover>();
        steam.steamGOs.emplace_back(puff->GetGameObject());
    }
}
}  // namespace

void BuildTrainScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(5, kFolder + "background");
    auto* controller = scene.root->AddComponent<TrainInteractableController>();

    engine::RectTransform* trainRect = SceneKit::CreateRect(
        "Train", scene.content, {.position = {0, kTrainY}, .size = {1440, 400}});
    auto* train = trainRect->GetGameObject()->AddComponent<Train>();
    train->speed = kDriveSpeed * SceneKit::CanvasScaleFactor();
    controller->train = train;
    for (int index = 1; index <= kPlaces; ++index)
        controller->interactablesObjects.emplace_back(CreatePlace(index, trainRect));
    engine::Image* locomotive = SceneKit::CreateImage(
        "Locomotive", trainRect,
        {.picture = kFolder + "locomotive", .position = kLocomotivePlace, .size = kLocomotiveSize});
    locomotive->raycastTarget = false;
    auto* steam = locomotive->GetGameObject()->AddComponent<SteamController>();
    AddPuffs(scene.content, *steam);
    controller->steamController = steam;

    controller->grabItem = AddSound(scene.root, "Sounds/Effects/pop");
    controller->wagonPlace = AddSound(scene.root, "Sounds/Effects/wagon_coupled");
    controller->trainLeave = AddSound(scene.root, "Sounds/Effects/train_leave");
    train->trainLeave = controller->trainLeave;

    controller->TopInventoryBorder =
        SceneKit::CreateRect("TopInventoryBorder", scene.content, {.position = {0, kBorderY}});
    InventoryViewer* strip = InventoryStrip::Create(scene.content, {0, kStripY});

    // The hand drags a wagon from the middle of the strip up to the train.
    AnimationPlayer::AddForStrip(scene.root, strip, TutorialAction::Drag);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
