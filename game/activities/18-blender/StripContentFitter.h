#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine

namespace game {

// Keeps the content of a scrolling strip as wide as the items in its grid (at least as wide
// as its view), held at the strip's left end: the eighteen fruits do not fit the view at
// once, and the strip's scroll range must reach every one of them.
class StripContentFitter : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<engine::RectTransform> viewport;

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
