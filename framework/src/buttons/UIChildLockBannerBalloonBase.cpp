/*
 * Attaches a banner to a lockable button, at the edge nearer the middle of the screen, and scales
 * the button while the banner is up. Init has to find the canvas group and set up the hide timer
 * first. Show takes the button, draws the banner and may start a countdown; Finish scales the
 * button back and starts the timer, whose tick begins the hide storyboard. The button's own scale
 * is kept in _initScaleOfButton and put back on a restart, a change of button and destruction.
 */
#include "framework/buttons/UIChildLockBannerBalloonBase.h"

#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/animation/DispatcherTimer.h"
#include "framework/animation/Storyboard.h"
#include "framework/animation/VectorAnimation.h"
#include "framework/buttons/UIButtonLockableBase.h"

namespace framework {

void UIChildLockBannerBalloonBase::Awake() { Init(); }

void UIChildLockBannerBalloonBase::Init() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        engine::Log::Error("Balloon banner '{0}' has no CanvasGroup and cannot be shown",
                           GetGameObject()->Name());
        return;
    }
    canvasGroup->alpha = 1.0f;
    DispatcherTimer* timer = GetComponent<DispatcherTimer>();
    if (!timer) timer = GetGameObject()->AddComponent<DispatcherTimer>();
    timer->Interval = std::chrono::milliseconds(MillisecondsBeforeHide);
    timer->IsLooped = false;
    // The timer has to outlast a disable, because _timerBeforeHide is filled once here and each
    // Finish starts that same timer.
    timer->DestroyOnDisable = false;
    timer->Tick.Subscribe(this, &UIChildLockBannerBalloonBase::OnTimerBeforeHide);
    _timerBeforeHide = timer;
}

// TakeButton comes first, so the button has its own size when DrawBanner measures its scale and
// corners. ScaleButton comes after it, and the banner, by then a child of the button, scales
// along.
void UIChildLockBannerBalloonBase::Show(UIButtonLockableBase* button) {
    if (!IsUsable() || !button) return;
    TakeButton(button);
    DrawBanner(button);
    if (CountsDown()) StartCountdown();
    ScaleButton(1.0f, PressedButtonScale);
    CreateHideAnimation();
}

void UIChildLockBannerBalloonBase::TakeButton(UIButtonLockableBase* button) {
    // A running scaling would write its next factor over the scale restored below.
    if (Storyboard* scaling = _scalingStoryboard.Get()) scaling->Stop();
    if (_currentButton.Get() == button) {
        // A restart grows the button again from its own size.
        RestoreButtonScale();
        return;
    }
    // The old button is restored while both fields still describe it; then they are replaced
    // together.
    RestoreButtonScale();
    _currentButton = button;
    _initScaleOfButton = button->GetTransform()->LocalScale();
}

void UIChildLockBannerBalloonBase::RestoreButtonScale() {
    if (UIButtonLockableBase* button = _currentButton.Get()) {
        button->GetTransform()->SetLocalScale(_initScaleOfButton);
    }
}

void UIChildLockBannerBalloonBase::Finish() {
    if (!IsUsable()) return;
    if (CountsDown()) {
        StopCountdown();
        ShowSeconds(CountdownFrom);
    }
    ScaleButton(PressedButtonScale, 1.0f);
    if (DispatcherTimer* timer = _timerBeforeHide.Get()) timer->Begin();
}

void UIChildLockBannerBalloonBase::OnTimerBeforeHide(DispatcherTimer* timer) {
    if (Storyboard* hide = _hideStoryboard.Get()) hide->Begin();
    timer->Stop();
}

void UIChildLockBannerBalloonBase::ShowSeconds(int seconds) {
    _secondsShown = seconds;
    SetSeconds(seconds);
    SetSuffix(seconds);
}

void UIChildLockBannerBalloonBase::StartCountdown() {
    StopCountdown();
    ShowSeconds(CountdownFrom);
    auto* timer = GetGameObject()->AddComponent<DispatcherTimer>();
    timer->Interval = std::chrono::milliseconds(CountdownStepMilliseconds);
    timer->IsLooped = true;
    timer->Tick.Subscribe(this, &UIChildLockBannerBalloonBase::OnCountdownTick);
    timer->Begin();
    _countdownTimer = timer;
}

// With CountdownFrom 3, ShowSeconds first draws 3 and the ticks draw 2 and 1. The tick that
// reaches 1 stops the timer, which stays on the object until StopCountdown destroys it.
void UIChildLockBannerBalloonBase::OnCountdownTick(DispatcherTimer* timer) {
    ShowSeconds(_secondsShown - 1);
    if (_secondsShown <= 1) timer->Stop();
}

void UIChildLockBannerBalloonBase::StopCountdown() {
    if (DispatcherTimer* timer = _countdownTimer.Get()) {
        timer->Stop();
        engine::GameObject::Destroy(timer);
    }
    _countdownTimer = nullptr;
}

void UIChildLockBannerBalloonBase::ScaleButton(float from, float to) {
    if (Storyboard* previous = _scalingStoryboard.Get()) previous->Stop();
    // The callback gets copies, so a later TakeButton cannot redirect this animation to another
    // button. Factors multiply the own scale: 2 with a factor of 0.9 gives 1.8.
    engine::Ref<UIButtonLockableBase> button = _currentButton;
    glm::vec3 own = _initScaleOfButton;
    auto scaling = std::make_shared<DoubleAnimation>();
    scaling->From = from;
    scaling->To = to;
    scaling->Duration = std::chrono::duration<double>(ScalingSeconds);
    scaling->Tick.Subscribe([button, own](float factor) {
        if (UIButtonLockableBase* target = button.Get()) {
            target->GetTransform()->SetLocalScale(own * factor);
        }
    });
    auto* storyboard = GetGameObject()->AddComponent<Storyboard>();
    storyboard->Children = {scaling};
    storyboard->Begin();
    _scalingStoryboard = storyboard;
}

void UIChildLockBannerBalloonBase::Kill() {
    if (Storyboard* scaling = _scalingStoryboard.Get()) scaling->Stop();
    engine::GameObject::Destroy(GetGameObject());
}

// Leaves a button that outlives the banner at its own size, even when the banner goes in the
// middle of a scaling.
void UIChildLockBannerBalloonBase::OnDestroy() { RestoreButtonScale(); }

void UIChildLockBannerBalloonBase::DrawBanner(UIButtonLockableBase* button) {
    engine::Transform* own = GetTransform();
    engine::Transform* target = button->GetTransform();
    own->SetParent(target, false);
    // Dividing by the button's world scale cancels it for the banner; 1 replaces a zero, which
    // could not be divided by.
    float parentScale = target->LossyScale().x;
    if (parentScale == 0.0f) parentScale = 1.0f;
    float screenWidth = static_cast<float>(engine::Screen::Width());
    float screenHeight = static_cast<float>(engine::Screen::Height());
    glm::vec2 scale =
        DefaultLocalScale * (screenWidth / DefaultScreenSize.x) * DefaultLocalScale.x / parentScale;
    own->SetLocalScale({scale.x, scale.y, 1.0f});
    own->SetAsFirstSibling();
    canvasGroup->alpha = 1.0f;

    // On the centre lines a button counts as right and as upper.
    glm::vec3 at = target->Position();
    // World positions are compared with pixels, so one world unit has to be one pixel. On a 1920 x
    // 1080 screen a button at (1500, 200) is right and lower.
    bool right = at.x >= screenWidth / 2.0f;
    bool upper = at.y >= screenHeight / 2.0f;
    if (right && upper) MakeRightTop();
    else if (right) MakeRightBottom();
    else if (upper) MakeLeftTop();
    else MakeLeftBottom();

    // Without a RectTransform the corners collapse into one point, so width and height are 0 and
    // the shift has no effect.
    auto* rect = dynamic_cast<engine::RectTransform*>(target);
    std::array<glm::vec3, 4> corners =
        rect ? rect->WorldCorners() : std::array<glm::vec3, 4>{at, at, at, at};
    float width = corners[3].x - corners[0].x;
    float height = corners[1].y - corners[0].y;
    glm::vec2 shift = button->ChildLockBannerShift;
    // The shift is a fraction of the button's size: corners from x 100 to 300 with shift.x 0.25
    // give 100 + 100 + 50 = 250. _getYPosition comes from the Make call above, which therefore has
    // to run first.
    own->SetPosition({corners[0].x + 0.5f * width + shift.x * width,
                      _getYPosition(corners) + shift.y * height, 0.0f});
}

void UIChildLockBannerBalloonBase::Turn(const glm::vec3& eulerAngles) {
    GetTransform()->SetLocalEulerAngles(eulerAngles);
    // The same turn again on the words undoes it for them (every turn here is a half turn).
    if (engine::Transform* words = Text.Get()) words->SetLocalEulerAngles(eulerAngles);
}

namespace {
float TopEdge(const std::array<glm::vec3, 4>& corners) { return corners[1].y; }
float BottomEdge(const std::array<glm::vec3, 4>& corners) { return corners[0].y; }
}  // namespace

void UIChildLockBannerBalloonBase::MakeRightBottom() {
    Turn({0.0f, 0.0f, 180.0f});
    _getYPosition = TopEdge;
}

void UIChildLockBannerBalloonBase::MakeLeftBottom() {
    Turn({180.0f, 0.0f, 0.0f});
    _getYPosition = TopEdge;
}

void UIChildLockBannerBalloonBase::MakeLeftTop() {
    Turn({0.0f, 0.0f, 0.0f});
    _getYPosition = BottomEdge;
}

void UIChildLockBannerBalloonBase::MakeRightTop() {
    Turn({0.0f, 180.0f, 0.0f});
    _getYPosition = BottomEdge;
}

}  // namespace framework
