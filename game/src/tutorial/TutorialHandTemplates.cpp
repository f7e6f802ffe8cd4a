/*
 * Builds the tutorial hand prefabs: one that taps and two that drag a picture over a fixed
 * distance. Each prefab's callback makes the object tree through CreateHand, then adds three
 * animation states that run appear, act, rest, and back to act. The clips move, scale and fade a
 * child named Motion and leave the root's own position alone. They find their targets by path, so
 * the names Motion and Ripple must match between the clips and the objects.
 */
#include "game/tutorial/TutorialHandTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/TutorialController.h"

namespace game {
namespace {
using Clip = engine::AnimationClip;
using Curve = engine::AnimationCurve;

const std::string kHandPicture = "Graphics/Common/tutorial_hand";
const std::string kRingPicture = "Graphics/Common/tutorial_tap_ring";
// The picture is 260 x 320; its finger's pad is at (210, 36) from the top left.
const glm::vec2 kHandSize{230, 283};
// As fractions from the bottom left this is about (0.81, 0.89); subtracting from 1 turns the
// distance from the top into one from the bottom.
const glm::vec2 kFingerPad{210.0f / 260.0f, 1.0f - 36.0f / 320.0f};
const glm::vec2 kRingSize{150, 150};
// Between taps the finger hovers a little back along its own direction (20° right of up).
const glm::vec2 kHover{-12, -32};
// Farther from the target than kHover: 4 more to the left and 12 more down.
const glm::vec2 kHoverHigh{-16, -44};
// How far a drag hand takes its picture.
const glm::vec2 kDragUp{0, 360};
const glm::vec2 kDragRight{420, 0};
constexpr int kTapsBeforeRest = 3;
constexpr int kDragsBeforeRest = 3;

struct Point {
    float time;
    glm::vec2 at;
};

// Moves `path` through the points, straight from one to the next.
void SetPath(Clip& clip, const std::string& path, const std::vector<Point>& points) {
    std::vector<Curve::Key> xs, ys;
    for (const Point& point : points) {
        xs.push_back({point.time, point.at.x});
        ys.push_back({point.time, point.at.y});
    }
    clip.SetCurve(path, Clip::Property::PositionX, Curve(xs));
    clip.SetCurve(path, Clip::Property::PositionY, Curve(ys));
}

// Grows in with a little overshoot and fades in, from `from` to `to`.
std::shared_ptr<Clip> AppearClip(glm::vec2 from, glm::vec2 to, bool hasRing) {
    auto clip = std::make_shared<Clip>(TutorialController::AppearsState, 0.35f);
    SetPath(*clip, "Motion", {{0.0f, from}, {0.35f, to}});
    // Scale passes 1 and peaks at 1.08 at 0.25 s before settling; alpha is already full at 0.2 s.
    clip->SetUniformScaleCurve("Motion", Curve({{0.0f, 0.6f}, {0.25f, 1.08f}, {0.35f, 1.0f}}));
    clip->SetCurve("Motion", Clip::Property::Alpha, Curve({{0.0f, 0.0f}, {0.2f, 1.0f}}));
    // The ring has its picture from creation, so alpha 0 keeps it unseen until a tap; drag hands
    // have no Ripple object to key.
    if (hasRing) clip->SetCurve("Motion/Ripple", Clip::Property::Alpha, Curve({{0.0f, 0.0f}}));
    return clip;
}

// A gentle bob while the hand rests.
std::shared_ptr<Clip> IdleClip(glm::vec2 rest, glm::vec2 high, bool hasRing) {
    auto clip = std::make_shared<Clip>(TutorialController::IdleState, 1.6f, true);
    SetPath(*clip, "Motion", {{0.0f, rest}, {0.8f, high}, {1.6f, rest}});
    clip->SetUniformScaleCurve("Motion", Curve({{0.0f, 1.0f}}));
    clip->SetCurve("Motion", Clip::Property::Alpha, Curve({{0.0f, 1.0f}}));
    if (hasRing) clip->SetCurve("Motion/Ripple", Clip::Property::Alpha, Curve({{0.0f, 0.0f}}));
    return clip;
}

// One tap: down onto the target, a ring spreads from the finger, back up.
std::shared_ptr<Clip> TapClip() {
    auto clip = std::make_shared<Clip>(TutorialController::TapsState, 1.1f, true);
    const glm::vec2 touch{0, 0};
    // Motion's origin is the target. The finger reaches it at 0.3 s, presses until 0.45 s, is back
    // by 0.75 s and waits out the loop.
    SetPath(*clip, "Motion",
            {{0.0f, kHover}, {0.3f, touch}, {0.45f, touch}, {0.75f, kHover}, {1.1f, kHover}});
    clip->SetUniformScaleCurve("Motion",
                               Curve({{0.0f, 1.0f}, {0.3f, 0.94f}, {0.45f, 0.94f}, {0.75f, 1.0f}}));
    clip->SetCurve("Motion", Clip::Property::Alpha, Curve({{0.0f, 1.0f}}));
    // The two keys at 0.3 s switch the ring from invisible to 0.9 at the moment of touch; it then
    // fades while growing from 45 to 187.5 units across (150 × 0.3 to 150 × 1.25).
    clip->SetCurve("Motion/Ripple", Clip::Property::Alpha,
                   Curve({{0.0f, 0.0f}, {0.3f, 0.0f}, {0.3f, 0.9f}, {0.85f, 0.0f}}));
    clip->SetUniformScaleCurve("Motion/Ripple", Curve({{0.3f, 0.3f}, {0.85f, 1.25f}}));
    return clip;
}

// One drag: press on the picture, carry it `distance` (slow, fast, slow), let go, fade out
// and come back to the start.
std::shared_ptr<Clip> SwipeClip(glm::vec2 distance) {
    auto clip = std::make_shared<Clip>(TutorialController::SwipeState, 2.0f, true);
    const glm::vec2 start{0, 0};
    // For a distance of (0, 360) the hand is at y 54 at 0.5 s, 306 at 1.0 s and 360 at 1.25 s. The
    // paired keys at 1.7 s make it jump back to the start.
    SetPath(*clip, "Motion",
            {{0.0f, start},
             {0.25f, start},
             {0.5f, distance * 0.15f},
             {1.0f, distance * 0.85f},
             {1.25f, distance},
             {1.7f, distance},
             {1.7f, start},
             {2.0f, start}});
    clip->SetUniformScaleCurve("Motion",
                               Curve({{0.0f, 1.0f}, {0.25f, 0.94f}, {1.25f, 0.94f}, {1.4f, 1.0f}}));
    // Alpha reaches 0 exactly at 1.7 s, so the jump back to the start is not seen.
    clip->SetCurve("Motion", Clip::Property::Alpha,
                   Curve({{0.0f, 1.0f}, {1.4f, 1.0f}, {1.7f, 0.0f}, {2.0f, 1.0f}}));
    return clip;
}

engine::Image* CreatePicture(const std::string& name, engine::Transform* parent,
                             const std::string& picture, glm::vec2 size) {
    engine::Image* image = SceneKit::CreateImage(name, parent, {.picture = picture, .size = size});
    image->raycastTarget = false;
    return image;
}

struct HandParts {
    engine::GameObject* root = nullptr;
    engine::Transform* motion = nullptr;
    TutorialController* controller = nullptr;
    engine::Animator* animator = nullptr;
};

// The hand's object, its moving part and, under it, what is drawn before the hand.
HandParts CreateHand(const std::function<void(engine::Transform*)>& addUnderHand) {
    HandParts parts;
    parts.root = engine::GameObject::CreateUI(TutorialHandTemplates::HandName);
    auto* rootRect = static_cast<engine::RectTransform*>(parts.root->GetTransform());
    rootRect->sizeDelta = {0, 0};
    // A hint shows where to touch; it never takes the touch itself.
    parts.root->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    parts.motion = SceneKit::CreateRect("Motion", rootRect, {.size = {0, 0}});
    // Motion draws nothing itself; its group lets one alpha curve fade the hand and whatever lies
    // under it together.
    parts.motion->GetGameObject()->AddComponent<engine::CanvasGroup>();
    addUnderHand(parts.motion);
    engine::Image* hand = CreatePicture("Hand", parts.motion, kHandPicture, kHandSize);
    // With the pivot on the finger's pad, Motion's position is the fingertip's, and scaling
    // shrinks the hand around that point.
    hand->GetRectTransform()->pivot = kFingerPad;
    parts.animator = parts.root->AddComponent<engine::Animator>();
    parts.controller = parts.root->AddComponent<TutorialController>();
    parts.controller->StateMachine = parts.animator;
    return parts;
}

engine::Prefab DragHand(const std::string& name, glm::vec2 distance) {
    // The distance is captured by value because the callback can run after DragHand has returned.
    return engine::Prefab(name, [distance] {
        engine::Image* carried = nullptr;
        // CreateHand calls this before it returns, so carried is set by the time it is handed to
        // the controller.
        HandParts parts = CreateHand([&](engine::Transform* motion) {
            carried = CreatePicture("DraggableImage", motion, "", {0, 0});
            // Off until Carry brings a sprite, which also replaces the zero size with the sprite's
            // own.
            carried->GetGameObject()->SetActive(false);
        });
        parts.controller->DraggableImage = carried;
        engine::Animator* animator = parts.animator;
        animator->AddState(TutorialController::AppearsState, AppearClip({0, 0}, {0, 0}, false));
        animator->AddState(TutorialController::SwipeState, SwipeClip(distance));
        animator->AddState(TutorialController::IdleState, IdleClip({0, 0}, {0, 8}, false));
        animator->AddTransition(TutorialController::AppearsState, TutorialController::SwipeState)
            .AtExitTime();
        // Three 2 s drags, about 6 s, then one 1.6 s bob, then dragging again.
        animator->AddTransition(TutorialController::SwipeState, TutorialController::IdleState)
            .AtExitTime(kDragsBeforeRest);
        animator->AddTransition(TutorialController::IdleState, TutorialController::SwipeState)
            .AtExitTime();
        return parts.root;
    });
}
}  // namespace

engine::Prefab TutorialHandTemplates::Tap() {
    return engine::Prefab("TapHand", [] {
        HandParts parts = CreateHand([](engine::Transform* motion) {
            CreatePicture("Ripple", motion, kRingPicture, kRingSize);
        });
        engine::Animator* animator = parts.animator;
        animator->AddState(TutorialController::AppearsState,
                           AppearClip(kHover * 3.0f, kHover, true));
        animator->AddState(TutorialController::TapsState, TapClip());
        animator->AddState(TutorialController::IdleState, IdleClip(kHover, kHoverHigh, true));
        animator->AddTransition(TutorialController::AppearsState, TutorialController::TapsState)
            .AtExitTime();
        animator->AddTransition(TutorialController::TapsState, TutorialController::IdleState)
            .AtExitTime(kTapsBeforeRest);
        animator->AddTransition(TutorialController::IdleState, TutorialController::TapsState)
            .AtExitTime();
        return parts.root;
    });
}

engine::Prefab TutorialHandTemplates::Drag() { return DragHand("DragHand", kDragUp); }

engine::Prefab TutorialHandTemplates::DragRight() { return DragHand("DragRightHand", kDragRight); }

}  // namespace game
