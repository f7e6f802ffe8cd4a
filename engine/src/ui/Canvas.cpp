/*
 * Decides which canvases and graphics are drawn and in what order. AllInDrawOrder gives the root
 * canvases sorted, and GraphicsInDrawOrder gives one canvas's graphics, parents before children. A
 * root canvas also fits itself to the screen on Awake and OnEnable, so that world units match
 * pixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
// Only orders canvases, so one counter for the process does no harm to test isolation.
uint64_t gNextCanvasIndex = 0;

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    // ActiveSelf is enough because the walk stops at an inactive object, and the caller checks the
    // starting object's ancestors. Nested canvases are no boundary, so their graphics land in the
    // root's list.
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsEnabled() && graphic->IsAlive()) out.push_back(graphic);
    }
    for (const auto& child : object.Children()) CollectGraphics(*child, out);
}
}  // namespace

Canvas::Canvas() : creationIndex_(gNextCanvasIndex++) {}

RectTransform* Canvas::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent()) {
        auto* canvas = t->GetGameObject()->GetComponent<Canvas>();
        if (canvas && canvas->IsEnabled()) return false;
    }
    return true;
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsRootCanvas()) return;
    float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    glm::vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rect->pivot = {0.5f, 0.5f};
    // On a 1920x1080 screen with scale 2 the size is 960x540, which the scale turns back into full
    // pixels, centred at (960, 540).
    rect->sizeDelta = screen / scale;
    rect->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::Awake() { FitToScreen(); }
void Canvas::OnEnable() { FitToScreen(); }

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    if (IsActiveAndEnabled()) CollectGraphics(*GetGameObject(), graphics);
    return graphics;
}

void Canvas::SortForDrawing(std::vector<Canvas*>& canvases) {
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // std::sort isn't stable, so an equal sortingOrder needs this tie-break to keep older
        // canvases first.
        return a->creationIndex_ < b->creationIndex_;
    });
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsRootCanvas(); });
    SortForDrawing(canvases);
    return canvases;
}

}  // namespace engine
