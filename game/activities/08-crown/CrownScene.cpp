#include "CrownScene.h"

#include <string>

#include "CrownInteractableController.h"
#include "StoneController.h"
#include "StoneViewer.h"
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
const std::string kFolder = "Graphics/8_Crown/";
constexpr int kSockets = 8;
// The crown picture's centre and size; the sockets below are drawn to fit it.
const glm::vec2 kCrownPlace{0, -20};
const glm::vec2 kCrownSize{1200, 620};
// Five sockets across the crown's body, under its five points, and three in its band.
const glm::vec2 kSocketPlaces[kSockets] = {{-470, -30}, {-235, -30},  {0, -30},  {235, -30},
                                           {470, -30},  {-300, -240}, {0, -240}, {300, -240}};
const glm::vec2 kSocketSize{150, 150};
constexpr float kStripY = -435.0f;

library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

engine::GameObject* CreateSocket(int id, engine::Transform* parent) {
    const std::string number = std::to_string(id);
    const glm::vec2 place = kSocketPlaces[id - 1];
    // The empty setting shows the shape and colour of the gem it takes, under the gem.
    engine::Image* setting = SceneKit::CreateImage(
        "Socket_" + number + "_Setting", parent,
        {.picture = kFolder + "crown_socket_" + number, .position = place, .size = kSocketSize});
    setting->raycastTarget = false;
    // The socket's own picture is its gem, see-through until the gem is set; it takes the drops.
    engine::Image* gem = SceneKit::CreateImage(
        "Socket_" + number, parent,
        {.picture = kFolder + "crown_stone_" + number, .position = place, .size = kSocketSize});
    engine::GameObject* socket = gem->GetGameObject();
    socket->AddComponent<StoneController>()->id = id;
    socket->AddComponent<StoneViewer>();
    return socket;
}
}  // namespace

void BuildCrownScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(8, kFolder + "background");
    auto* controller = scene.root->AddComponent<CrownInteractableController>();
    controller->grab = AddSound(scene.root, "Sounds/Effects/gem_grab");
    controller->gemPlace = AddSound(scene.root, "Sounds/Effects/gem_place");
    engine::Image* crown = SceneKit::CreateImage(
        "Crown", scene.content,
        {.picture = kFolder + "crown", .position = kCrownPlace, .size = kCrownSize});
    crown->raycastTarget = false;
    for (int id = 1; id <= kSockets; ++id) {
        controller->interactablesObjects.emplace_back(CreateSocket(id, scene.content));
    }
    InventoryViewer* strip = InventoryStrip::Create(scene.content, {0, kStripY});

    // The hand drags a gem from the middle of the strip up to the crown.
    AnimationPlayer::AddForStrip(scene.root, strip, TutorialAction::Drag);
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
