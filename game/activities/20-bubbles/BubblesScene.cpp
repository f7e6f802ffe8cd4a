#include "BubblesScene.h"

#include <cmath>
#include <string>

#include "BubbleController.h"
#include "BubbleViewer.h"
#include "BubblesInteractableController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/activity/MiniGameController.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/20-bubbles/";
// One more than the target: the controller takes the spare one away at the start.
constexpr int kBubbleCount = 21;
constexpr float kBubbleSize = 140.0f;
// The bubbles rise in a lane between the counter plate and the home button, which even a 4:3
// screen shows whole; invisible walls keep them in it.
constexpr float kLaneHalfWidth = 378.0f;
constexpr float kWallWidth = 100.0f;
// Five places side by side over the tub, a little apart so that neighbours start clear of
// each other; every other row of the pool sits a touch to the side, so that two bubbles of
// one place never start exactly on top of each other.
constexpr int kPlacesInARow = 5;
constexpr float kPlaceSpacing = 150.0f;
constexpr float kRowShift = 3.0f;
constexpr float kStartY = -395.0f;
// How fast a bubble gathers speed on its way up, in design units per second squared: it
// crosses the screen in about five seconds.
constexpr float kRiseAcceleration = 60.0f;
const glm::vec2 kTubPlace{0, -490};
const glm::vec2 kTubSize{860, 160};

glm::vec2 StartPlace(int index) {
    const int row = index / kPlacesInARow;
    const int column = index % kPlacesInARow;
    const float shift = (row % 2 == 0) ? -kRowShift : kRowShift;
    return {(column - (kPlacesInARow - 1) / 2.0f) * kPlaceSpacing + shift, kStartY};
}

// The gravity scale that lifts a bubble at kRiseAcceleration design units on this screen.
float RisingGravityScale() {
    const float gravity =
        std::abs(engine::Physics2D::Gravity().y) * engine::Physics2D::PixelsPerMetre();
    return -kRiseAcceleration * SceneKit::CanvasScaleFactor() / gravity;
}

void AddWall(const std::string& name, float x, engine::Transform* parent) {
    auto* wall =
        SceneKit::CreateRect(name, parent, {.position = {x, 0}, .size = {kWallWidth, 4000}});
    wall->GetGameObject()->AddComponent<engine::BoxCollider2D>()->size = {kWallWidth, 4000};
}

engine::GameObject* CreateBubble(int index, engine::Transform* parent, AnimationPlayer& tutorial) {
    engine::Image* image = SceneKit::CreateImage("Bubble_" + std::to_string(index + 1), parent,
                                                 {.picture = kFolder + "bubble",
                                                  .position = StartPlace(index),
                                                  .size = {kBubbleSize, kBubbleSize}});
    engine::GameObject* bubble = image->GetGameObject();
    auto* body = bubble->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Static);
    body->SetGravityScale(RisingGravityScale());
    auto* collider = bubble->AddComponent<engine::CircleCollider2D>();
    collider->radius = kBubbleSize / 2;
    collider->SetEnabled(false);
    auto* controller = bubble->AddComponent<BubbleController>();
    controller->clickedBubble = engine::Resources::LoadSprite(kFolder + "bubble_popped");
    // The hint hand points at a bubble within reach by this marker.
    auto* marker = SceneKit::CreateRect("ReachableBubble", bubble->GetTransform(),
                                        {.size = {kBubbleSize, kBubbleSize}});
    engine::GameObject* markerObject = marker->GetGameObject();
    markerObject->SetActive(false);
    auto* target = markerObject->AddComponent<TutorialTarget>();
    target->CashedSceneObject = markerObject;
    target->CashedTransform = marker;
    tutorial.TutorialTargets.emplace_back(target);
    bubble->AddComponent<BubbleViewer>()->reachableMarker = markerObject;
    return bubble;
}
}  // namespace

void BuildBubblesScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(20, kFolder + "background");
    auto* controller = scene.root->AddComponent<BubblesInteractableController>();
    controller->MiniGameController = scene.page;
    auto* pop = scene.root->AddComponent<library::SoundEffect>();
    pop->clip = engine::AudioClip::Load("Sounds/Effects/pop");
    controller->PopAudio = pop;
    // The hand points at a bubble on its way up.
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    AddWall("LeftWall", -kLaneHalfWidth - kWallWidth / 2, scene.content);
    AddWall("RightWall", kLaneHalfWidth + kWallWidth / 2, scene.content);
    for (int i = 0; i < kBubbleCount; ++i) {
        controller->interactablesObjects.emplace_back(CreateBubble(i, scene.content, *tutorial));
    }
    // The tub the bubbles come out of stands in front of them.
    engine::Image* tub = SceneKit::CreateImage(
        "SoapTub", scene.content,
        {.picture = kFolder + "tub", .position = kTubPlace, .size = kTubSize});
    tub->raycastTarget = false;
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
