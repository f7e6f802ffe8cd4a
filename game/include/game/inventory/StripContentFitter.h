#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

namespace game {

class InventoryViewer;

// Keeps the content of a scrolling strip as wide as the items in its grid (at least as wide
// as its view), held at the strip's left end: for strips with more items than the view shows
// at once, whose scroll range must reach every one of them.
class StripContentFitter : public engine::MonoBehaviour {
public:
    // Fits the content of that strip.
    static void AddTo(InventoryViewer& strip);

    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<engine::RectTransform> viewport;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
