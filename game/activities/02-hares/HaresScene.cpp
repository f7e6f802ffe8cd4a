#include "HaresScene.h"

#include <string>

#include "HareController.h"
#include "HareInteractableController.h"
#include "HareViewer.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/02-hares/";
constexpr int kHareCount = 5;
// One bush every 270 units along the meadow; the outer bushes stay inside the centre that a
// 4:3 screen shows, and a peeking hare's ears stay below the counter plate and home button.
constexpr float kBushSpacing = 270.0f;
constexpr float kBushY = -80.0f;
const glm::vec2 kBushSize{340, 230};
const glm::vec2 kHareSize{220, 300};
// Hidden, only the ears show over the bush; peeking, the head and paws come out.
constexpr float kHiddenY = -40.0f;
constexpr float kPeekY = 110.0f;
// The log for found hares lies in front of the bushes.
const glm::vec2 kLogPlace{0, -440};
const glm::vec2 kLogSize{820, 170};
const glm::vec2 kSeatPlaces[] = {{-170, -360}, {170, -360}};
// The tutorial hand points at the ears, above the bush.
const glm::vec2 kHandOffset{0, 12};

library::SoundEffect* AddSound(engine::GameObject* object, const std::string& clip) {
    auto* sound = object->AddComponent<library::SoundEffect>();
    sound->clip = engine::AudioClip::Load(clip);
    return sound;
}

float BushX(int index) { return (index - (kHareCount - 1) / 2.0f) * kBushSpacing; }

engine::GameObject* CreateHare(int index, engine::Transform* parent) {
    const float x = BushX(index);
    // Every hare has the same name: whoever looks for "Hare" finds the first one in play.
    engine::Image* image = SceneKit::CreateImage(
        "Hare", parent,
        {.picture = kFolder + "hare", .position = {x, kHiddenY}, .size = kHareSize});
    engine::GameObject* hare = image->GetGameObject();
    auto* controller = hare->AddComponent<HareController>();
    auto* viewer = hare->AddComponent<HareViewer>();
    viewer->pointToShow = SceneKit::CreateRect("PeekPoint_" + std::to_string(index + 1), parent,
                                               {.position = {x, kPeekY}, .size = kHareSize});
    viewer->rabbitAppear = AddSound(hare, "Sounds/Effects/hare_appear");
    viewer->rabbitDisappear = AddSound(hare, "Sounds/Effects/hare_hide");
    viewer->rabbitCatch = AddSound(hare, "Sounds/Effects/hare_caught");
    engine::Ref<HareController> ref(controller);
    hare->AddComponent<engine::Button>()->onClick.Subscribe([ref] {
        if (ref) ref->OnClick();
    });
    return hare;
}

void CreateBush(int index, engine::Transform* parent) {
    // Taps go through the leaves to the hare behind them.
    engine::Image* bush = SceneKit::CreateImage(
        "Bush_" + std::to_string(index + 1), parent,
        {.picture = kFolder + "bush", .position = {BushX(index), kBushY}, .size = kBushSize});
    bush->raycastTarget = false;
}
}  // namespace

void BuildHaresScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(2, kFolder + "background");
    auto* controller = scene.root->AddComponent<HareInteractableController>();
    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    for (int i = 0; i < kHareCount; ++i) {
        engine::GameObject* hare = CreateHare(i, scene.content);
        controller->interactablesObjects.emplace_back(hare);
        auto* target = hare->AddComponent<TutorialTarget>();
        target->AnimationOffset = kHandOffset;
        tutorial->TutorialTargets.emplace_back(target);
    }
    for (int i = 0; i < kHareCount; ++i) CreateBush(i, scene.content);
    engine::Image* log = SceneKit::CreateImage(
        "Log", scene.content,
        {.picture = kFolder + "log", .position = kLogPlace, .size = kLogSize});
    log->raycastTarget = false;
    int seat = 0;
    for (const glm::vec2& place : kSeatPlaces) {
        controller->pointsToSit.emplace_back(
            SceneKit::CreateRect("Seat_" + std::to_string(++seat), scene.content,
                                 {.position = place, .size = kHareSize}));
    }
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
