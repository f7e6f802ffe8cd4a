/*
 * Shows one hare's moves: on request it slides out to the peek point, pauses and slides back, with
 * an effect at each end. When the hare is found, the catch effect plays, any running slide is
 * stopped and the find is reported as complete. The slides in both directions share the resting
 * position stored when the peek begins.
 */
#include "HareViewer.h"

#include <algorithm>

#include "HareController.h"
#include "engine/core/Time.h"
#include "library/effects/SoundEffect.h"
#include "library/scene/BehaviourExtensions.h"

namespace game {

void HareViewer::Awake() {
    library::BehaviourExtensions::Check(this, "Point to show", static_cast<bool>(pointToShow),
                                        engine::LogLevel::Error);
    hareController = GetComponent<HareController>();
    if (!hareController) return;
    hareController->ShowSelfNeeded.Subscribe(this, &HareViewer::OnShowSelfNeeded);
    hareController->Found.Subscribe(this, &HareViewer::OnFound);
}

void HareViewer::OnDestroy() {
    if (!hareController) return;
    hareController->ShowSelfNeeded.Unsubscribe(this, &HareViewer::OnShowSelfNeeded);
    hareController->Found.Unsubscribe(this, &HareViewer::OnFound);
}

void HareViewer::OnShowSelfNeeded() {
    // Without a peek point there is nowhere to go; the hare stays hidden.
    if (!pointToShow) return;
    // This is both the start of the way out and the place to return to, so it is read before the
    // routine moves the hare.
    myPosition = CachedTransform()->Position();
    StartRoutine(ShowSelf());
}

engine::Routine HareViewer::ShowSelf() {
    library::BehaviourExtensions::PlayEffect(this, rabbitAppear.Get());
    co_await Slide(false);
    co_await engine::Seconds(SHOW_PAUSE);
    library::BehaviourExtensions::PlayEffect(this, rabbitDisappear.Get());
    co_await Slide(true);
}

engine::Routine HareViewer::Slide(bool back) {
    float t = 0.0f;
    // The limit lies just above 1 so that a t of exactly 1 is still drawn. With steps of 0.25 the
    // hare is placed at 0, 0.25, 0.5, 0.75 and 1, and the loop ends at 1.25. It also ends if the
    // peek point disappears during the slide.
    while (t < 1.01f && pointToShow) {
        const glm::vec3 shown = pointToShow->Position();
        const float step = std::clamp(t, 0.0f, 1.0f);
        CachedTransform()->SetPosition(back ? glm::mix(shown, myPosition, step)
                                            : glm::mix(myPosition, shown, step));
        t += engine::Time::DeltaTime() * speed;
        co_await engine::NextFrame();
    }
}

void HareViewer::OnFound(HareController* hare) {
    library::BehaviourExtensions::PlayEffect(this, rabbitCatch.Get());
    // A slide left running would set the position again on the next frame and pull the hare off
    // its seat.
    StopAllRoutines();
    if (hare) hare->Complete();
}

}  // namespace game
