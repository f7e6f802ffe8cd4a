/*
 * Shows the hungry sprite from Start on and swaps it for the fed one when the AnimalController on
 * the same object raises FeedCompleted, listening from Awake to OnDestroy.
 */
#include "AnimalViewer.h"

#include "AnimalController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void AnimalViewer::Awake() {
    if (!feedImage) feedImage = GetComponent<engine::Image>();
    animalController = GetComponent<AnimalController>();
    if (!animalController) {
        engine::Log::Warning("AnimalViewer: animal '{0}' has no animal controller",
                             GetGameObject()->Name());
        // With no controller nothing is subscribed, but Start still runs, so the picture stays on
        // the hungry sprite.
        return;
    }
    animalController->FeedCompleted.Subscribe(this, &AnimalViewer::OnFeedCompleted);
}

void AnimalViewer::Start() {
    if (feedImage) feedImage->sprite = normalFeedSprite;
}

void AnimalViewer::OnDestroy() {
    if (animalController)
        animalController->FeedCompleted.Unsubscribe(this, &AnimalViewer::OnFeedCompleted);
}

void AnimalViewer::OnFeedCompleted() {
    if (feedImage) feedImage->sprite = feedSprite;
}

}  // namespace game
