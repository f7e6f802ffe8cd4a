/*
 * Builds the apple activity: the background, sun and tree, then five apples that can be tapped.
 * Each apple carries an animator, a controller, a viewer and a button; a tap goes from the button
 * to the controller, whose event makes the viewer play the frames. Every apple is registered both
 * with the interactable controller and as a tutorial target. All objects are added between Begin
 * and Finish.
 */
#include "AppleScene.h"

#include <string>

#include "AppleController.h"
#include "AppleViewer.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/activity/InteractableController.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SpriteAnimator.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/01-apple/";
// Where the apples hang on the crown, from the centre of the design screen.
const glm::vec2 kApplePlaces[] = {{-251, 263}, {11, 342}, {249, 243}, {-131, 39}, {140, 32}};
constexpr float kAppleSize = 170.0f;
constexpr float kFrameSeconds = 0.2f;
// Behind the crown's right edge, inside the centre every screen shows whole and under the
// home button's corner, even on 4:3.
constexpr float kSunSize = 320.0f;
const glm::vec2 kSunPlace{540, 150};

// The index runs from 0 to 4 and picks the place on the crown, while the object names count from
// 1, so index 0 makes Apple_1.
engine::GameObject* CreateApple(int index, engine::Transform* parent) {
    engine::Image* image = SceneKit::CreateImage("Apple_" + std::to_string(index + 1), parent,
                                                 {.picture = kFolder + "apple_1",
                                                  .position = kApplePlaces[index],
                                                  .size = {kAppleSize, kAppleSize}});
    engine::GameObject* apple = image->GetGameObject();
    auto* animator = apple->AddComponent<library::SpriteAnimator>();
    // The animation begins with apple_1, the picture the apple already shows at rest.
    for (int frame = 1; frame <= 4; ++frame) {
        animator->animationSprites.push_back(
            engine::Resources::LoadSprite(kFolder + "apple_" + std::to_string(frame)));
    }
    animator->delayBetweenSprites = kFrameSeconds;
    auto* controller = apple->AddComponent<AppleController>();
    // The viewer looks up the animator and the controller when it awakes, so both must be on the
    // object before it is added.
    apple->AddComponent<AppleViewer>();
    // The click handler holds a reference that can turn null, so a tap after the controller is
    // gone does nothing.
    engine::Ref<AppleController> ref(controller);
    apple->AddComponent<engine::Button>()->onClick.Subscribe([ref] {
        if (ref) ref->Clicked();
    });
    return apple;
}
}  // namespace

void BuildAppleScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(1, kFolder + "background");
    // The sun comes before the tree so that the crown covers its left part.
    SceneKit::CreateImage(
        "Sun", scene.content,
        {.picture = kFolder + "sun", .position = kSunPlace, .size = {kSunSize, kSunSize}});
    SceneKit::CreateImage(
        "Tree", scene.content,
        {.picture = kFolder + "tree", .position = {0, -10}, .size = {1100, 1000}});
    auto* controller = scene.root->AddComponent<InteractableController>();
    // The hand points at the first apple still on the tree.
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    // The count must match kApplePlaces, which has five entries; a sixth apple would read past its
    // end.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* apple = CreateApple(i, scene.content);
        controller->interactablesObjects.emplace_back(apple);
        tutorial->TutorialTargets.emplace_back(apple->AddComponent<TutorialTarget>());
    }
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
