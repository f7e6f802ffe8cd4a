#include "AnimalController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void AnimalController::Feed(int) {
    ++currentFoodEated;
    // Counted once, at the food that makes the animal full, whatever the chewing shows: an
    // animal whose pictures are missing must not keep the activity from being won.
    const bool becameFull = !full_ && currentFoodEated >= foodCount;
    full_ = full_ || becameFull;
    if (becameFull) completed_.Raise();
    // A food eaten while chewing starts the chewing over rather than running two at once.
    StopRoutine(chewingRoutine_);
    chewingRoutine_ = StartRoutine(Chewing());
    if (becameFull) FeedCompleted.Raise();
}

engine::Routine AnimalController::Chewing() {
    if (!mouth || !eyelids) {
        engine::Log::Warning("AnimalController: animal '{0}' has no mouth or eyelids to chew with",
                             GetGameObject()->Name());
        co_return;
    }
    chewing_ = true;
    Show(eyelids, true);
    for (int i = 0; i < CHEWING_COUNT; ++i) {
        Show(mouth, true);
        co_await engine::Seconds(CHEWING_DELAY);
        Show(mouth, false);
        co_await engine::Seconds(CHEWING_DELAY);
    }
    Show(eyelids, false);
    chewing_ = false;
}

void AnimalController::Show(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}

}  // namespace game
