/*
 * Builds the prefabs for a progress bar's stars and segments in code, and puts together a demo bar
 * that steps on with each tap. Star and Segment each hand a factory lambda to engine::Prefab; the
 * lambda creates a UI object, hangs pictures under it and wires them into the component's fields.
 * BuildDemo gives both prefabs to a ProgressBar, has it draw its items and then subscribes a
 * button that fills one more step or wraps back to zero.
 */
#include "framework/widgets/ProgressBarTemplates.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/widgets/ProgressSegment.h"
#include "framework/widgets/ProgressStar.h"

namespace framework {
namespace {

const std::string kFolder = "Graphics/Widgets/ProgressBar/";
const glm::vec2 kSegmentSize{80.0f, 32.0f};
constexpr int kDemoSteps = 5;

// The cast is unchecked, so it relies on CreateUI giving the object a RectTransform. The prefab
// roots pass a null parent.
engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent,
                                  glm::vec2 size) {
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::CreateUI(name, parent)->GetTransform());
    rect->sizeDelta = size;
    return rect;
}

engine::Image* CreatePicture(const std::string& name, engine::Transform* parent,
                             const std::string& picture, glm::vec2 size) {
    engine::RectTransform* rect = CreateRect(name, parent, size);
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->sprite = engine::Resources::LoadSprite(kFolder + picture);
    // Pictures ignore raycasts, so a tap on a star or segment is left for the clear picture that
    // BuildDemo lays over its area.
    image->raycastTarget = false;
    return image;
}

// Swells with a little bounce and settles back.
std::shared_ptr<engine::AnimationClip> ZoomClip() {
    auto clip = std::make_shared<engine::AnimationClip>(ProgressStar::ZoomState, 0.45f);
    // Keys pair a time with a scale: 1.0 at 0, 1.4 at 0.18, a dip to 0.92 at 0.32 and 1.0 again at
    // 0.45. The last key falls on the clip's length, so the star ends at its normal size.
    clip->SetUniformScaleCurve(
        "", engine::AnimationCurve({{0.0f, 1.0f}, {0.18f, 1.4f}, {0.32f, 0.92f}, {0.45f, 1.0f}}));
    return clip;
}

}  // namespace

engine::Prefab ProgressBarTemplates::Star() {
    return engine::Prefab("ProgressStar", [] {
        engine::RectTransform* root = CreateRect("ProgressStar", nullptr, {StarSize, StarSize});
        engine::GameObject* object = root->GetGameObject();
        auto* animator = object->AddComponent<engine::Animator>();
        animator->AddState("Idle", nullptr);
        animator->AddState(ProgressStar::ZoomState, ZoomClip());
        // Idle has no clip of its own; this transition leads back to it once the zoom has played
        // through.
        animator->AddTransition(ProgressStar::ZoomState, "Idle").AtExitTime();
        object->AddComponent<engine::AudioSource>()->clip =
            engine::AudioClip::Load("Sounds/Effects/star_light");
        auto* star = object->AddComponent<ProgressStar>();
        star->Background = CreatePicture("Background", root, "star_unlit", {StarSize, StarSize});
        star->Foreground = CreatePicture("Foreground", root, "star_lit", {StarSize, StarSize});
        // SetEmpty swaps the background between this sprite and the last-star one, so the plain
        // sprite has to be kept apart from the picture.
        star->UnmarkedStarSprite = star->Background->sprite;
        star->LastUnmarkedStarSprite = engine::Resources::LoadSprite(kFolder + "star_unlit_last");
        return object;
    });
}

engine::Prefab ProgressBarTemplates::Segment() {
    return engine::Prefab("ProgressSegment", [] {
        engine::RectTransform* root = CreateRect("ProgressSegment", nullptr, kSegmentSize);
        auto* segment = root->GetGameObject()->AddComponent<ProgressSegment>();
        segment->Unmarked = CreatePicture("Unmarked", root, "segment_unmarked", kSegmentSize);
        segment->Marked = CreatePicture("Marked", root, "segment_marked", kSegmentSize);
        // With the pivot on the left edge, a change of width moves only the right edge, so the
        // fill grows rightwards.
        segment->Marked->GetRectTransform()->pivot = {0.0f, 0.5f};
        return root->GetGameObject();
    });
}

ProgressBar* ProgressBarTemplates::BuildDemo(engine::RectTransform* parent) {
    engine::RectTransform* area = CreateRect("ProgressBarDemo", parent, {0.0f, 0.0f});
    area->anchorMin = {0.0f, 0.0f};
    area->anchorMax = {1.0f, 1.0f};
    // A clear picture over the whole area takes the taps.
    auto* catcher = area->GetGameObject()->AddComponent<engine::Image>();
    catcher->color = {1.0f, 1.0f, 1.0f, 0.0f};
    auto* button = area->GetGameObject()->AddComponent<engine::Button>();

    engine::RectTransform* container = CreateRect("Container", area, {0.0f, 0.0f});
    auto* bar = area->GetGameObject()->AddComponent<ProgressBar>();
    // The count, templates and container are set before DrawProgressItems is called, so they are
    // in place when the bar draws.
    bar->ItemsCount = kDemoSteps;
    bar->ProgressItemTemplate = Star();
    bar->ProgressSegmentTemplate = Segment();
    bar->Container = container;
    bar->DrawProgressItems();

    // The handler keeps a Ref and not the raw pointer, so a tap after the bar is gone does
    // nothing.
    engine::Ref<ProgressBar> barRef(bar);
    button->onClick.Subscribe([barRef] {
        ProgressBar* tapped = barRef.Get();
        if (!tapped) return;
        // A bar of n items has n + 1 states, 0 to n. With 5 items, 4 marked gives 5, and 5 marked
        // gives 6 % 6 = 0, which starts over.
        int next = (tapped->ItemsAlreadyMarked + 1) % (tapped->ItemsCount + 1);
        tapped->FillProgress(next, true);
    });
    return bar;
}

}  // namespace framework
