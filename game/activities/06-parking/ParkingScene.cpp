/*
 * Builds the car park as a grid of six bays and a strip of cars beneath them. Each bay is one
 * object that receives the drop and carries the CarController, the SteamController with its puffs,
 * and the CarViewer with the car picture, so a place's logic and view sit together. The bays are
 * handed to the activity's controller through interactablesObjects, while a single parking sound
 * on the root serves them all. ActivitySceneKit::Begin has to come first, because everything else
 * hangs on the root and content it returns; Finish closes the build.
 */
#include "ParkingScene.h"

#include <string>

#include "CarController.h"
#include "CarViewer.h"
#include "ParkingInteractionsController.h"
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
const std::string kFolder = "Graphics/6_Cars/";
// The background's garage has three bays on each of its two decks.
constexpr int kColumns = 3;
// PlacePosition knows two rows of kColumns, so this must not exceed 6: a seventh place would land
// exactly on the fourth.
constexpr int kPlaces = 6;
constexpr float kColumnSpacing = 400.0f;
constexpr float kUpperDeckY = 90.0f;
constexpr float kLowerDeckY = -175.0f;
const glm::vec2 kPlaceSize{320, 210};
const glm::vec2 kCarSize{280, 170};
// The exhaust pipe is at the back of the car, on its right; the puffs drift up and right.
const glm::vec2 kExhaust{150, -30};
constexpr int kPuffs = 3;
constexpr float kPuffSize = 90.0f;
constexpr float kStripY = -435.0f;

// Indexes count from 1, row by row from the upper left. Index 5 gives column 4 % 3 = 1 and the
// lower deck, so {0, -175}; index 1 gives {-400, 90}.
glm::vec2 PlacePosition(int index) {
    const int column = (index - 1) % kColumns;
    const float y = index <= kColumns ? kUpperDeckY : kLowerDeckY;
    return {(column - 1) * kColumnSpacing, y};
}

// The puffs are children of the place, so their offsets move with it. Each starts 12 units right
// of and 6 above the one before: {150, -30}, {162, -24}, {174, -18}.
SteamController* AddPuffs(const std::string& name, engine::GameObject* place) {
    auto* steam = place->AddComponent<SteamController>();
    for (int i = 1; i <= kPuffs; ++i) {
        engine::Image* puff = SceneKit::CreateImage(
            name + "_Puff_" + std::to_string(i), place->GetTransform(),
            {.picture = kFolder + "exhaust",
             .position = kExhaust + glm::vec2(12.0f * (i - 1), 6.0f * (i - 1)),
             .size = {kPuffSize, kPuffSize}});
        puff->raycastTarget = false;
        // Inactive from the start, so a free bay shows no exhaust.
        puff->GetGameObject()->SetActive(false);
        puff->GetGameObject()->AddComponent<SteamMover>();
        steam->steamGOs.emplace_back(puff->GetGameObject());
    }
    return steam;
}

engine::GameObject* CreatePlace(int index, engine::Transform* parent,
                                const engine::Ref<library::SoundEffect>& carPlace) {
    const std::string name = "Place_" + std::to_string(index);
    // The bay's picture receives the drops; the parked car covers it.
    engine::Image* bay = SceneKit::CreateImage(name, parent,
                                               {.picture = kFolder + "parking_place",
                                                .position = PlacePosition(index),
                                                .size = kPlaceSize});
    engine::GameObject* place = bay->GetGameObject();
    engine::Image* car =
        SceneKit::CreateImage(name + "_Car", place->GetTransform(), {.size = kCarSize});
    // The car picture lies over the middle of the bay and would otherwise catch drops meant for
    // the bay itself.
    car->raycastTarget = false;
    auto* logic = place->AddComponent<CarController>();
    logic->carPlace = carPlace;
    logic->steamController = AddPuffs(name, place);
    auto* viewer = place->AddComponent<CarViewer>();
    viewer->carImage = car;
    return place;
}
}  // namespace

void BuildParkingScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(6, kFolder + "background");
    auto* controller = scene.root->AddComponent<ParkingInteractionsController>();
    auto* carPlace = scene.root->AddComponent<library::SoundEffect>();
    carPlace->clip = engine::AudioClip::Load("Sounds/Effects/car_park");
    for (int index = 1; index <= kPlaces; ++index) {
        controller->interactablesObjects.emplace_back(CreatePlace(index, scene.content, carPlace));
    }
    InventoryViewer* strip = InventoryStrip::Create(scene.content, {0, kStripY});

    // The hand drags a car from the middle of the strip up to the car park.
    AnimationPlayer::AddForStrip(scene.root, strip, TutorialAction::Drag);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
