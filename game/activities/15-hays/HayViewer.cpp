/*
 * Swaps a heap's picture for the stack's when the HayController on the same object raises
 * SpriteChanged. Awake looks up both components and subscribes; OnDestroy undoes the subscription.
 */
#include "HayViewer.h"

#include "HayController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game::hays {

void HayViewer::Awake() {
    image = GetComponent<engine::Image>();
    hayController = GetComponent<HayController>();
    if (!hayController) {
        engine::Log::Warning("HayViewer: hay '{0}' has no hay controller", GetGameObject()->Name());
        return;
    }
    hayController->SpriteChanged.Subscribe(this, &HayViewer::OnSpriteChanged);
}

void HayViewer::OnDestroy() {
    if (hayController) hayController->SpriteChanged.Unsubscribe(this, &HayViewer::OnSpriteChanged);
}

void HayViewer::OnSpriteChanged() {
    if (!image) return;
    if (!stackSprite) {
        engine::Log::Error("HayViewer: hay '{0}' has no stack picture", GetGameObject()->Name());
        return;
    }
    image->sprite = stackSprite;
    // Replaces the size the heap was laid out with, 170 by 140 in the hays scene.
    image->SetNativeSize();
}

}  // namespace game::hays
