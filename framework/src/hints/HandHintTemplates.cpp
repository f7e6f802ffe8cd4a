/*
 * Builds the tap, drag and swipe hints in code: object tree, animation clips, animator states and
 * the hint component. CreateHand makes the tree all three share, the clip functions animate its
 * Motion object by path, and each prefab function joins the clips into a state machine. State,
 * trigger and event names are plain strings that have to match those used in the hint classes.
 * BuildDemo puts one hint of each kind into a scene through the factory.
 */
#include "framework/hints/HandHintTemplates.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/hints/DragHandHint.h"
#include "framework/hints/HandHintsDemo.h"
#include "framework/hints/SwipeHandHint.h"
#include "framework/hints/TapHandHint.h"

namespace framework {
namespace {
using Clip = engine::AnimationClip;
using Curve = engine::AnimationCurve;

const std::string kHandPicture = "Graphics/Common/tutorial_hand";
const std::string kRingPicture = "Graphics/Common/tutorial_tap_ring";
// The picture is 260 x 320; its finger's pad is at (210, 36) from the top left.
const glm::vec2 kHandSize{200, 246};
// The pivot as a fraction of the picture. Its y counts from the bottom while the pad was measured
// from the top, hence the 1 minus: the result is about (0.81, 0.89).
const glm::vec2 kFingerPad{210.0f / 260.0f, 1.0f - 36.0f / 320.0f};
const glm::vec2 kRingSize{140, 140};
// Above a target the finger hovers a little back along its own direction.
const glm::vec2 kHover{-12, -32};
// Half the length of a swipe, which runs from -160 to 160 around the start point.
constexpr float kSwipeHalf = 160.0f;

engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent,
                                  glm::vec2 size = {0, 0}) {
    // The cast is unchecked and relies on CreateUI giving its object a RectTransform.
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateUI(name, parent)->GetTransform());
    rect->sizeDelta = size;
    return rect;
}

engine::Image* CreatePicture(const std::string& name, engine::Transform* parent,
                             const std::string& picture, glm::vec2 size) {
    auto* image = CreateRect(name, parent, size)->GetGameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Resources::LoadSprite(picture);
    // The pictures lie over the things they point at and must not take their touches.
    image->raycastTarget = false;
    return image;
}

// Splits the points into one curve for x and one for y with the same key times, since a curve
// holds single numbers.
void SetPath(Clip& clip, const std::vector<std::pair<float, glm::vec2>>& points) {
    std::vector<Curve::Key> xs, ys;
    for (const auto& [time, at] : points) {
        xs.push_back({time, at.x});
        ys.push_back({time, at.y});
    }
    clip.SetCurve("Motion", Clip::Property::PositionX, Curve(xs));
    clip.SetCurve("Motion", Clip::Property::PositionY, Curve(ys));
}

void SetAlpha(Clip& clip, std::vector<Curve::Key> keys) {
    clip.SetCurve("Motion", Clip::Property::Alpha, Curve(std::move(keys)));
}

// Nothing shown.
std::shared_ptr<Clip> HiddenClip(bool hasRing) {
    auto clip = std::make_shared<Clip>("Idle", 0.1f);
    SetAlpha(*clip, {{0.0f, 0.0f}});
    // The ring has its own curve, and Motion/Ripple exists in the tap hint alone.
    if (hasRing) clip->SetCurve("Motion/Ripple", Clip::Property::Alpha, Curve({{0.0f, 0.0f}}));
    return clip;
}

// What a prefab function still needs after CreateHand: the root to return, the object for the hint
// component and the animator to fill with states.
struct Parts {
    engine::GameObject* root = nullptr;
    engine::GameObject* hint = nullptr;
    engine::Animator* animator = nullptr;
};

// The moved object, the hint's object under it and the hand under that.
Parts CreateHand(const std::string& name,
                 const std::function<void(engine::Transform*)>& addUnderHand) {
    Parts parts;
    // Each level has its own mover, so their motions add up: storyboards move the root, a swipe
    // turns or mirrors the hint's object, and the clips animate Motion.
    parts.root = CreateRect(name, nullptr)->GetGameObject();
    engine::RectTransform* hint = CreateRect("Hint", parts.root->GetTransform());
    parts.hint = hint->GetGameObject();
    parts.hint->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::RectTransform* motion = CreateRect("Motion", hint);
    motion->GetGameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    // Added before the hand, so that the ring is drawn beneath it.
    addUnderHand(motion);
    // With the pad as pivot, the path point (0, 0) means that the finger touches the target.
    CreatePicture("Hand", motion, kHandPicture, kHandSize)->GetRectTransform()->pivot = kFingerPad;
    // The hint component is added later by the callers, as its Awake looks for this animator.
    parts.animator = parts.hint->AddComponent<engine::Animator>();
    return parts;
}

std::shared_ptr<Clip> TapAppearsClip() {
    auto clip = std::make_shared<Clip>("hand_Appears", 0.35f);
    // Comes in from (-36, -96) and ends at kHover, where the rest and tap clips begin, so the
    // change of state shows no jump.
    SetPath(*clip, {{0.0f, kHover * 3.0f}, {0.35f, kHover}});
    clip->SetUniformScaleCurve("Motion", Curve({{0.0f, 0.6f}, {0.25f, 1.08f}, {0.35f, 1.0f}}));
    SetAlpha(*clip, {{0.0f, 0.0f}, {0.2f, 1.0f}});
    clip->SetCurve("Motion/Ripple", Clip::Property::Alpha, Curve({{0.0f, 0.0f}}));
    // Starts the move to the target in TapHandHint::Appeared.
    clip->AddEvent(0.35f, "Appeared");
    return clip;
}

std::shared_ptr<Clip> TapRestClip() {
    auto clip = std::make_shared<Clip>("hand_Idle", 1.6f, true);
    // The first and last points are equal, which keeps the loop seamless.
    SetPath(*clip, {{0.0f, kHover}, {0.8f, kHover * 1.35f}, {1.6f, kHover}});
    clip->SetUniformScaleCurve("Motion", Curve({{0.0f, 1.0f}}));
    SetAlpha(*clip, {{0.0f, 1.0f}});
    clip->SetCurve("Motion/Ripple", Clip::Property::Alpha, Curve({{0.0f, 0.0f}}));
    return clip;
}

// Two taps, a ring spreading from the finger at each touch.
std::shared_ptr<Clip> TapsClip() {
    constexpr float kTap = 1.0f;
    auto clip = std::make_shared<Clip>("hand_Taps", 2.0f * kTap);
    std::vector<std::pair<float, glm::vec2>> path;
    std::vector<Curve::Key> scale, ring, ringScale;
    for (int i = 0; i < 2; ++i) {
        // The second round repeats the first one second later: touch at 1.25, lift from 1.4, back
        // at the hover point at 1.7.
        float t = kTap * static_cast<float>(i);
        path.insert(path.end(),
                    {{t, kHover}, {t + 0.25f, {0, 0}}, {t + 0.4f, {0, 0}}, {t + 0.7f, kHover}});
        scale.insert(scale.end(),
                     {{t, 1.0f}, {t + 0.25f, 0.92f}, {t + 0.4f, 0.92f}, {t + 0.7f, 1.0f}});
        // Two keys at the same time make a step, so the ring appears at once at the touch and then
        // fades. It has faded by t + 0.8, so its shrinking back to 0.3 for the next tap is not
        // seen.
        ring.insert(ring.end(), {{t + 0.25f, 0.0f}, {t + 0.25f, 0.9f}, {t + 0.8f, 0.0f}});
        ringScale.insert(ringScale.end(), {{t + 0.25f, 0.3f}, {t + 0.8f, 1.25f}});
    }
    SetPath(*clip, path);
    clip->SetUniformScaleCurve("Motion", Curve(scale));
    SetAlpha(*clip, {{0.0f, 1.0f}});
    clip->SetCurve("Motion/Ripple", Clip::Property::Alpha, Curve(ring));
    clip->SetUniformScaleCurve("Motion/Ripple", Curve(ringScale));
    clip->AddEvent(2.0f * kTap, "Finished");
    return clip;
}

std::shared_ptr<Clip> PressClip() {
    auto clip = std::make_shared<Clip>("hand_Press", 0.45f);
    // Ends at the touch point with scale 0.92, the pose that HoldClip keeps and UnpressClip starts
    // from.
    SetPath(*clip, {{0.0f, kHover * 2.0f}, {0.3f, kHover}, {0.45f, {0, 0}}});
    clip->SetUniformScaleCurve("Motion", Curve({{0.0f, 1.1f}, {0.3f, 1.0f}, {0.45f, 0.92f}}));
    SetAlpha(*clip, {{0.0f, 0.0f}, {0.2f, 1.0f}});
    // Sent when the finger is down, so that the object does not move before it is touched.
    clip->AddEvent(0.45f, "Taken");
    return clip;
}

// Loops for as long as the move takes; the Unpress trigger ends it.
std::shared_ptr<Clip> HoldClip() {
    auto clip = std::make_shared<Clip>("hand_Hold", 0.5f, true);
    SetPath(*clip, {{0.0f, {0, 0}}});
    clip->SetUniformScaleCurve("Motion", Curve({{0.0f, 0.92f}}));
    SetAlpha(*clip, {{0.0f, 1.0f}});
    return clip;
}

std::shared_ptr<Clip> UnpressClip() {
    auto clip = std::make_shared<Clip>("hand_Unpress", 0.6f);
    SetPath(*clip, {{0.0f, {0, 0}}, {0.15f, kHover}, {0.6f, kHover * 2.0f}});
    clip->SetUniformScaleCurve("Motion", Curve({{0.0f, 0.92f}, {0.15f, 1.0f}}));
    SetAlpha(*clip, {{0.0f, 1.0f}, {0.3f, 1.0f}, {0.6f, 0.0f}});
    // The finger is off the object here, while the hand still needs until 0.6 to back away and
    // fade out.
    clip->AddEvent(0.15f, "VisualUnpressed");
    clip->AddEvent(0.6f, "UnpressFinished");
    return clip;
}

// From left to right across the start point, pressed on the way.
std::shared_ptr<Clip> SwipeClip() {
    auto clip = std::make_shared<Clip>("hand_swipe", 1.4f);
    // Lowers the finger at the left, crosses 320 units in 0.7 seconds and lifts it at the right.
    // Other directions come from SwipeHandHint turning or mirroring the object above Motion.
    SetPath(*clip, {{0.0f, {-kSwipeHalf, kHover.y}},
                    {0.3f, {-kSwipeHalf, 0}},
                    {1.0f, {kSwipeHalf, 0}},
                    {1.4f, {kSwipeHalf, kHover.y}}});
    clip->SetUniformScaleCurve("Motion",
                               Curve({{0.0f, 1.0f}, {0.3f, 0.92f}, {1.0f, 0.92f}, {1.15f, 1.0f}}));
    SetAlpha(*clip, {{0.0f, 0.0f}, {0.2f, 1.0f}, {1.05f, 1.0f}, {1.4f, 0.0f}});
    clip->AddEvent(1.4f, "Finished");
    return clip;
}

engine::RectTransform* Marker(const std::string& name, engine::Transform* parent, glm::vec2 at,
                              const std::string& picture = "", glm::vec2 size = {0, 0}) {
    engine::RectTransform* rect =
        picture.empty() ? CreateRect(name, parent, size)
                        : CreatePicture(name, parent, picture, size)->GetRectTransform();
    // Equal anchors pin the rect to a fraction of the parent: (0.18, 0.4) in a parent of 1000 x
    // 500 lies 180 from the left and 200 from the bottom.
    rect->anchorMin = rect->anchorMax = at;
    rect->anchoredPosition = {0, 0};
    return rect;
}

}  // namespace

engine::Prefab HandHintTemplates::Tap() {
    return engine::Prefab("TapHint", [] {
        Parts parts = CreateHand("TapHint", [](engine::Transform* motion) {
            CreatePicture("Ripple", motion, kRingPicture, kRingSize);
        });
        engine::Animator* animator = parts.animator;
        animator->AddState("Idle", HiddenClip(true));
        animator->AddState("hand_Appears", TapAppearsClip());
        animator->AddState("hand_Idle", TapRestClip());
        animator->AddState("hand_Taps", TapsClip());
        // Appears passes into the resting loop, which plays while a storyboard carries the hand.
        // Nothing leads from there to hand_Taps; TapHandHint starts it by name when the move is
        // done.
        animator->AddTransition("hand_Appears", "hand_Idle").AtExitTime();
        animator->AddTransition("hand_Taps", "hand_Idle").AtExitTime();
        parts.hint->AddComponent<TapHandHint>();
        return parts.root;
    });
}

engine::Prefab HandHintTemplates::Drag() {
    return engine::Prefab("DragHint", [] {
        Parts parts = CreateHand("DragHint", [](engine::Transform*) {});
        engine::Animator* animator = parts.animator;
        animator->AddState("Idle", HiddenClip(false));
        animator->AddState("hand_Press", PressClip());
        animator->AddState("hand_Hold", HoldClip());
        animator->AddState("hand_Unpress", UnpressClip());
        // Press and Unpress are set by DragHandHint, the first in Play and the second when its
        // move ends. The two exit time transitions need no call from the hint.
        animator->AddTransition("Idle", "hand_Press").WhenTrigger("Press");
        animator->AddTransition("hand_Press", "hand_Hold").AtExitTime();
        animator->AddTransition("hand_Hold", "hand_Unpress").WhenTrigger("Unpress");
        animator->AddTransition("hand_Unpress", "Idle").AtExitTime();
        parts.hint->AddComponent<DragHandHint>();
        return parts.root;
    });
}

engine::Prefab HandHintTemplates::Swipe() {
    return engine::Prefab("SwipeHint", [] {
        Parts parts = CreateHand("SwipeHint", [](engine::Transform*) {});
        engine::Animator* animator = parts.animator;
        animator->AddState("Idle", HiddenClip(false));
        animator->AddState("hand_swipe", SwipeClip());
        animator->AddTransition("hand_swipe", "Idle").AtExitTime();
        parts.hint->AddComponent<SwipeHandHint>();
        return parts.root;
    });
}

HandHintFactory* HandHintTemplates::AddFactory(engine::GameObject* object) {
    auto* factory = object->AddComponent<HandHintFactory>();
    // One template per hint type, so that CreateHint can be asked for each of the three classes.
    factory->HintsTemplates = {HandHintFactory::HintTemplate::Of<TapHandHint>(Tap()),
                               HandHintFactory::HintTemplate::Of<DragHandHint>(Drag()),
                               HandHintFactory::HintTemplate::Of<SwipeHandHint>(Swipe())};
    return factory;
}

void HandHintTemplates::BuildDemo(engine::RectTransform* parent) {
    engine::RectTransform* area = CreateRect("HandHintsDemo", parent);
    area->anchorMin = {0, 0};
    area->anchorMax = {1, 1};
    const std::string star = "Graphics/Common/star";
    const glm::vec2 starSize{150, 150};

    // Drawn first, so the hands pass over them.
    engine::RectTransform* tapTarget = Marker("TapTarget", area, {0.18f, 0.4f}, star, starSize);
    engine::RectTransform* tapStart = Marker("TapStart", area, {0.28f, 0.85f});
    engine::RectTransform* slot = Marker("DragSlot", area, {0.62f, 0.7f},
                                         "Graphics/Widgets/ProgressBar/star_unlit", starSize);
    // A marker of its own at the star's place, because the star moves. As InitObject the star
    // would give its current position as the start of the next play.
    engine::RectTransform* dragStart = Marker("DragStart", area, {0.4f, 0.3f});
    engine::RectTransform* dragged = Marker("DraggedStar", area, {0.4f, 0.3f}, star, starSize);
    engine::RectTransform* swipeStart = Marker("SwipeStart", area, {0.85f, 0.5f});

    engine::RectTransform* hands = CreateRect("Hands", area);
    hands->anchorMin = {0, 0};
    hands->anchorMax = {1, 1};
    HandHintFactory* factory = AddFactory(hands->GetGameObject());
    auto* demo = area->GetGameObject()->AddComponent<HandHintsDemo>();

    auto* tap = factory->CreateHint<TapHandHint>();
    // The zero points are placeholders: Play replaces them with the positions of the two objects
    // set below. Those are world positions, hence false for local.
    tap->Init({0, 0}, {0, 0}, std::chrono::milliseconds(700), false);
    tap->InitObject = tapStart;
    tap->TargetObject = tapTarget;

    auto* drag = factory->CreateHint<DragHandHint>();
    // The star takes 1.2 seconds to the slot and 0.5 back, less than the 0.6 of the unpress clip.
    drag->Init({0, 0}, {0, 0}, std::chrono::milliseconds(1200), dragged, true,
               std::chrono::milliseconds(500), false);
    drag->InitObject = dragStart;
    drag->TargetObject = slot;

    auto* swipe = factory->CreateHint<SwipeHandHint>();
    swipe->Init({0, 0}, SwipeDirection::BottomToTop, false);
    swipe->InitObject = swipeStart;

    demo->Hints = {engine::Ref<HandHintBase>(tap), engine::Ref<HandHintBase>(drag),
                   engine::Ref<HandHintBase>(swipe)};
}

}  // namespace framework
