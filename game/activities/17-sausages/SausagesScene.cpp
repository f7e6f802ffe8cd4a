#include "SausagesScene.h"

#include <string>

#include "CatController.h"
#include "SausageController.h"
#include "SausagesInteractableController.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/activity/ActivitySceneKit.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialTarget.h"
#include "library/effects/SoundEffect.h"

namespace game {
namespace {
const std::string kFolder = "Graphics/Activities/17-sausages/";
// The cat sits behind the table, between the counter plate and the home button.
const glm::vec2 kCatPlace{0, 215};
const glm::vec2 kCatSize{480, 450};
// Three rows of sausages on the table, six, six and five, inside the centre a 4:3 screen shows.
constexpr int kSausageCount = 17;
constexpr int kRowLength = 6;
constexpr float kColumnSpacing = 220.0f;
const float kRowY[] = {-105.0f, -255.0f, -405.0f};
const glm::vec2 kSausageSize{200, 120};
// The sausage the hand drags up to the cat: in the front row, just below the cat's face.
constexpr int kHintedSausage = 3;

std::string Numbered(const char* prefix, int number) {
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

// Sausage N's place: rows from the top, left to right, each row centred.
glm::vec2 SausagePlace(int number) {
    const int index = number - 1;
    const int row = index / kRowLength;
    const int column = index % kRowLength;
    const int inRow = row < 2 ? kRowLength : kSausageCount - 2 * kRowLength;
    return {(column - (inRow - 1) / 2.0f) * kColumnSpacing, kRowY[row]};
}

engine::Image* CreateOverlay(const std::string& name, const std::string& picture,
                             engine::Transform* cat) {
    engine::Image* overlay =
        SceneKit::CreateImage(name, cat, {.picture = kFolder + picture, .size = kCatSize});
    overlay->raycastTarget = false;
    overlay->GetGameObject()->SetActive(false);
    return overlay;
}

engine::GameObject* CreateCat(engine::Transform* parent, SausagesInteractableController& game) {
    engine::Image* image = SceneKit::CreateImage(
        "Cat", parent, {.picture = kFolder + "cat", .position = kCatPlace, .size = kCatSize});
    engine::GameObject* cat = image->GetGameObject();
    cat->AddComponent<CatController>();
    game.eyelids = CreateOverlay("CatEyelids", "cat_eyelids", image->GetTransform());
    game.mouth = CreateOverlay("CatMouth", "cat_mouth", image->GetTransform());
    // On the cat's own object, so that stopping it stops nothing else.
    auto* chewing = cat->AddComponent<library::SoundEffect>();
    chewing->clip = engine::AudioClip::Load("Sounds/Effects/cat_eat");
    game.catEat = chewing;
    return cat;
}

engine::GameObject* CreateSausage(int number, engine::Transform* parent) {
    engine::Image* image = SceneKit::CreateImage(
        Numbered("Sausage_", number), parent,
        {.picture = kFolder + "sausage", .position = SausagePlace(number), .size = kSausageSize});
    engine::GameObject* sausage = image->GetGameObject();
    sausage->AddComponent<SausageController>();
    return sausage;
}
}  // namespace

void BuildSausagesScene(engine::Scene&) {
    ActivityScene scene = ActivitySceneKit::Begin(17, kFolder + "background");
    auto* controller = scene.root->AddComponent<SausagesInteractableController>();
    controller->interactablesObjects.emplace_back(CreateCat(scene.content, *controller));
    auto* table = SceneKit::CreateRect("Sausages", scene.content,
                                       {.size = {SceneKit::DesignWidth, SceneKit::DesignHeight}});
    // The sausage in the child's hand is drawn over the cat and the table.
    auto* dragged = SceneKit::CreateRect("DraggedSausage", scene.content,
                                         {.size = {SceneKit::DesignWidth, SceneKit::DesignHeight}});
    controller->parent = table;
    controller->newParent = dragged;

    auto* tutorial = scene.root->AddComponent<AnimationPlayer>();
    controller->AnimationPlayer = tutorial;
    for (int number = 1; number <= kSausageCount; ++number) {
        controller->interactablesObjects.emplace_back(CreateSausage(number, table));
    }
    engine::GameObject* hinted = controller->interactablesObjects[kHintedSausage].Get();
    auto* target = hinted->AddComponent<TutorialTarget>();
    target->TutorialAction = TutorialAction::Drag;
    target->ItemImage = hinted->GetComponent<engine::Image>();
    tutorial->TutorialTargets.emplace_back(target);
    // Drawn last, so that the hand on it passes over every other sausage.
    hinted->GetTransform()->SetAsLastSibling();
    ActivitySceneKit::Finish(scene);
}

}  // namespace game
