/*
 * Walks up the parents to find the outermost enabled canvas and reads its scale factor.
 */
#include "framework/layout/RootCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace framework {

engine::Canvas* RootCanvas::Of(const engine::Transform* transform) {
    engine::Canvas* outermost = nullptr;
    for (const engine::Transform* t = transform; t; t = t->Parent()) {
        auto* canvas = t->GetGameObject()->GetComponent<engine::Canvas>();
        // Later matches overwrite earlier ones, so the enabled canvas nearest the root wins;
        // disabled ones are passed over.
        if (canvas && canvas->IsEnabled()) outermost = canvas;
    }
    return outermost;
}

float RootCanvas::ScaleFactorOf(const engine::Transform* transform) {
    engine::Canvas* canvas = Of(transform);
    // Callers can divide by the result: a missing canvas or a factor of 0 or less gives 1.
    return canvas && canvas->scaleFactor > 0.0f ? canvas->scaleFactor : 1.0f;
}

}  // namespace framework
