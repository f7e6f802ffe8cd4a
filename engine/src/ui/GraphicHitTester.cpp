/*
 * Finds the graphics under a screen point, front-most first. A shared walk runs through canvases
 * and their graphics in reverse draw order and hands each one to a visitor, whose return value
 * decides whether the walk goes on. HitAll lets it run to the end and collects every match, while
 * HitFirst stops it at the first. Both judge a graphic through Accepts, so they agree on what can
 * be hit.
 */
#include "engine/ui/GraphicHitTester.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
namespace {

// Calls `visit` for every graphic, front-most first, until it returns false.
template <class Visit>
void ForEachGraphicFrontToBack(Visit visit) {
    std::vector<Canvas*> canvases = Canvas::AllInDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Graphic*> graphics = (*canvas)->GraphicsInDrawOrder();
        for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
            if (!visit(**graphic)) return;
        }
    }
}

// Keeps plain pointers to the graphic and its object, so a result is only usable while they live.
RaycastResult ResultFor(Graphic& graphic, const glm::vec2& screenPoint) {
    RaycastResult result;
    result.graphic = &graphic;
    result.gameObject = graphic.GetGameObject();
    result.screenPosition = screenPoint;
    return result;
}

}  // namespace

std::vector<RaycastResult> GraphicHitTester::HitAll(const glm::vec2& screenPoint,
                                                    const Filter& filter) {
    std::vector<RaycastResult> hits;
    ForEachGraphicFrontToBack([&](Graphic& graphic) {
        if (Accepts(graphic, screenPoint, filter)) hits.push_back(ResultFor(graphic, screenPoint));
        return true;
    });
    return hits;
}

// With nothing under the point, the caller gets the default-constructed result.
RaycastResult GraphicHitTester::HitFirst(const glm::vec2& screenPoint, const Filter& filter) {
    RaycastResult first;
    ForEachGraphicFrontToBack([&](Graphic& graphic) {
        if (!Accepts(graphic, screenPoint, filter)) return true;
        first = ResultFor(graphic, screenPoint);
        return false;
    });
    return first;
}

bool GraphicHitTester::Accepts(const Graphic& graphic, const glm::vec2& screenPoint,
                               const Filter& filter) {
    // Alpha is deliberately not looked at: an invisible image is a common way to make
    // a larger tap area for small fingers.
    if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled()) return false;
    // An empty filter accepts every graphic. The caller's filter runs before the geometry test, so
    // it can be called for graphics that are not under the point.
    if (filter && !filter(graphic)) return false;
    if (!CanvasGroup::AllowsRaycasts(graphic.GetTransform())) return false;
    if (!graphic.HitTest(screenPoint)) return false;
    return !RaycastFiltersRefuse(*graphic.GetGameObject(), screenPoint);
}

// Walks from the object itself up to the root; a single refusal anywhere on the way blocks the
// hit.
bool GraphicHitTester::RaycastFiltersRefuse(const GameObject& object,
                                            const glm::vec2& screenPoint) {
    for (const Transform* t = object.GetTransform(); t; t = t->Parent()) {
        for (const IRaycastFilter* filter : t->GetGameObject()->GetComponents<IRaycastFilter>()) {
            // The filter interface does not tell whether its component is enabled, so the cast
            // looks for the Component side of the same object. A filter that is no Component is
            // always asked.
            const auto* component = dynamic_cast<const Component*>(filter);
            if (component && !component->IsEnabled()) continue;
            if (!filter->IsRaycastLocationValid(screenPoint)) return true;
        }
    }
    return false;
}

}  // namespace engine
