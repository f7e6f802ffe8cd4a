#include "RoomScene.h"

#include <string>

#include "ObjectRoomController.h"
#include "ObjectViewer.h"
#include "RoomInteractableController.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/AlphaMask.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/11-room/";
// The room is drawn taller than the design so that it still fills the screen when it is held
// above the centre on wide screens, and wider for wide phones.
const glm::vec2 kRoomSize{2560, 1400};
const glm::vec2 kLightSize{460, 460};
// The found look's glow reaches a little beyond the object.
constexpr float kGlowScale = 1.45f;

struct HiddenObject {
    const char* name;
    const char* picture;  // lit; the dark one adds "_dark"
    glm::vec2 place;
    glm::vec2 size;
};

// On the shelves and the window sill, and on the floor in two rows; the first one is where
// the tutorial hand points, away from the light's first place in the middle.
const HiddenObject kObjects[] = {
    {"Ball", "ball", {-420, -220}, {180, 180}},    {"Teddy", "teddy", {-500, 140}, {200, 200}},
    {"Clock", "clock", {-275, 128}, {170, 170}},   {"Cup", "cup", {0, 128}, {160, 160}},
    {"Books", "books", {290, 130}, {190, 180}},    {"Plant", "plant", {520, 150}, {180, 220}},
    {"Drum", "drum", {0, -225}, {190, 170}},       {"Block", "block", {420, -220}, {170, 170}},
    {"Car", "car", {-470, -420}, {230, 160}},      {"Duck", "duck", {0, -420}, {190, 180}},
    {"Rocket", "rocket", {470, -410}, {150, 220}},
};

engine::Image* CreateHiddenObject(const HiddenObject& def, engine::Transform* parent,
                                  RoomInteractableController* controller,
                                  AnimationPlayer* tutorial) {
    const std::string picture = kFolder + def.picture;
    engine::Image* image = SceneKit::CreateImage(
        def.name, parent, {.picture = picture + "_dark", .position = def.place, .size = def.size});
    engine::GameObject* object = image->GetGameObject();
    auto* room = object->AddComponent<ObjectRoomController>();
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load("Sounds/Effects/room_found");
    room->itemFound = sound;
    // The found look: a warm glow with the object in its colours, lit even in the dark.
    engine::Image* glow =
        SceneKit::CreateImage(std::string(def.name).append("_Found"), image->GetTransform(),
                              {.picture = kFolder + "found_glow", .size = def.size * kGlowScale});
    glow->raycastTarget = false;
    SceneKit::CreateImage(std::string(def.name).append("_FoundPicture"), glow->GetTransform(),
                          {.picture = picture, .size = def.size})
        ->raycastTarget = false;
    object->AddComponent<ObjectViewer>()->foundImage = glow;
    controller->interactablesObjects.emplace_back(object);
    tutorial->TutorialTargets.emplace_back(object->AddComponent<TutorialTarget>());
    return image;
}

// The lit room and the lit objects inside the light spot, which shows them only where it
// shines.
void CreateLight(engine::Transform* parent, RoomInteractableController* controller) {
    engine::Image* spot = SceneKit::CreateImage(
        "LightSpot", parent, {.picture = kFolder + "light_spot", .size = kLightSize});
    spot->raycastTarget = false;
    spot->GetGameObject()->AddComponent<engine::AlphaMask>();
    engine::Image* lit = SceneKit::CreateImage(
        "LitRoom", spot->GetTransform(), {.picture = kFolder + "room_lit", .size = kRoomSize});
    lit->raycastTarget = false;
    for (const HiddenObject& def : kObjects) {
        engine::Image* object = SceneKit::CreateImage(
            std::string("Lit").append(def.name), lit->GetTransform(),
            {.picture = kFolder + def.picture, .position = def.place, .size = def.size});
        object->raycastTarget = false;
        controller->interactableObjectsLight.emplace_back(object->GetGameObject());
    }
    controller->maskImage = spot;
    controller->backImage = lit;
}
}  // namespace

void BuildRoomScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(11, "");
    auto* controller = scene.root->AddComponent<RoomInteractableController>();
    // The dark room is held where the controller holds the lit one, so the two line up.
    const glm::vec2 offset = RoomInteractableController::ScreenOffsetFor(
        static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    engine::RectTransform* room = SceneKit::CreateRect(
        "Room", scene.content,
        {.position = offset / SceneKit::CanvasScaleFactor(), .size = kRoomSize});
    SceneKit::CreateImage("DarkRoom", room, {.picture = kFolder + "room_dark", .size = kRoomSize});
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    tutorial->TutorialType = TutorialType::GameViewByTargetId;
    tutorial->TargetId = 0;
    for (const HiddenObject& def : kObjects) CreateHiddenObject(def, room, controller, tutorial);
    CreateLight(scene.content, controller);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
