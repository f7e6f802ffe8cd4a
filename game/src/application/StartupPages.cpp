/*
 * Builds what the player sees while the game starts and while scenes load. The splash and loading
 * pages are prefabs whose functions create the objects when the prefab is used, whereas
 * BuildLoadingView creates its objects immediately. The loading view shows a number or the home
 * picture, and a shared animation makes them pulse.
 */
#include "game/application/StartupPages.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/navigation/LoadingPageSplashScreenBase.h"
#include "framework/navigation/SplashScreenPage.h"
#include "game/application/SceneKit.h"
#include "game/loading/LoadingAnimationController.h"
#include "game/loading/LoadingAnimationEvents.h"
#include "game/loading/LoadingViewer.h"
#include "library/views/ViewersController.h"

namespace game {
namespace {
const glm::vec4 kCream{1.0f, 0.957f, 0.839f, 1.0f};
constexpr float kSplashSeconds = 1.5f;  // long enough to see, short enough for a waiting child
// Only the ranking of the three orders matters: splash above loading page, loading page above
// loading view.
constexpr int kSplashOrder = 100;
constexpr int kLoadingPageOrder = 90;
constexpr int kLoadingViewOrder = 80;

engine::Image* FullScreen(const std::string& name, engine::Transform* parent,
                          const std::string& picture) {
    // 640 units wider than the 1920 of the loading view, so wider screens are still filled.
    return SceneKit::CreateImage(name, parent, {.picture = picture, .size = {2560, 1080}});
}
// The number breathes gently while the child waits.
void AddPulse(engine::GameObject* view) {
    auto clip = std::make_shared<engine::AnimationClip>("Pulse", 0.8f, true);
    // The scale goes from 1 to 1.12 at 0.4 seconds and is back at 1 at 0.8, the clip's length, so
    // repeats join without a jump.
    engine::AnimationCurve pulse({{0.0f, 1.0f}, {0.4f, 1.12f}, {0.8f, 1.0f}});
    // Parts are found by object name, so these must match the names given in BuildLoadingView; a
    // renamed part would stop pulsing.
    for (const char* part : {"Digit", "Tens", "Units", "Home"})
        clip->SetUniformScaleCurve(part, pulse);
    auto* animator = view->AddComponent<engine::Animator>();
    animator->AddState("Pulse", clip);
    view->AddComponent<LoadingAnimationEvents>()->LoadingAnimator = animator;
}
}  // namespace

engine::Prefab StartupPages::SplashPage() {
    return engine::Prefab("Splash Page", [] {
        engine::GameObject* root = SceneKit::CreateCanvas("Splash Page", kSplashOrder);
        auto* group = root->AddComponent<engine::CanvasGroup>();
        auto* page = root->AddComponent<framework::SplashScreenPage>();
        // The group sits on the root, so fading it fades the veil and the logo together.
        page->FadeGroup = group;
        page->TimeToShowSeconds = kSplashSeconds;
        SceneKit::CreateVeil(root->GetTransform(), kCream);
        SceneKit::CreateImage("Logo", root->GetTransform(),
                              {.picture = "Graphics/Common/splash", .size = {1000, 700}});
        return root;
    });
}

engine::Prefab StartupPages::LoadingPage() {
    return engine::Prefab("Loading Page", [] {
        engine::GameObject* root = SceneKit::CreateCanvas("Loading Page", kLoadingPageOrder);
        root->AddComponent<framework::LoadingPageSplashScreen>();
        FullScreen("Background", root->GetTransform(), "Graphics/Common/loading_background");
        return root;
    });
}

void StartupPages::BuildLoadingView() {
    engine::GameObject* root = SceneKit::CreateCanvas("Loading View", kLoadingViewOrder);
    root->AddComponent<library::ViewersController>();
    auto* view = SceneKit::CreateRect("LoadingView", root->GetTransform(), {.size = {1920, 1080}});
    view->GetGameObject()->AddComponent<LoadingViewer>();
    // Created before the background, so that it lies behind the picture.
    SceneKit::CreateVeil(view,
                         {0.56f, 0.83f, 1.0f, 1.0f});  // the sky colour where the picture ends
    FullScreen("Background", view, "Graphics/Common/loading_background");
    auto* animation = view->GetGameObject()->AddComponent<LoadingAnimationController>();
    // Pushed in ascending order, so that a sprite's index equals its digit.
    for (int digit = 0; digit <= 9; ++digit) {
        animation->NumbersSprites.push_back(
            engine::Resources::LoadSprite("Graphics/Common/Digits/" + std::to_string(digit)));
    }
    const glm::vec2 digitSize{240, 320};
    animation->Container1 = SceneKit::CreateImage("Digit", view, {.size = digitSize});
    // The two digits are centred 190 units apart but are 240 wide, so their boxes overlap by 50
    // and the number reads as one.
    animation->Container2 =
        SceneKit::CreateImage("Tens", view, {.position = {-95, 0}, .size = digitSize});
    animation->Container3 =
        SceneKit::CreateImage("Units", view, {.position = {95, 0}, .size = digitSize});
    animation->Container4 = SceneKit::CreateImage(
        "Home", view, {.picture = "Graphics/Common/home_button", .size = {320, 320}});
    // Comes after the sprites and containers are in place, since it chooses what they show first.
    animation->SetNumber(0);
    AddPulse(view->GetGameObject());
}

}  // namespace game
