#pragma once

#include "engine/core/Ref.h"
#include "library/scene/OptimizedBehaviour.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class BubbleController;

// Shows a bubble only while it rises. Its marker, a child that the hint hand points at, is
// shown while the bubble is on its way up and still low enough for a small hand to catch it
// before it floats away.
class BubbleViewer : public library::OptimizedBehaviour {
public:
    // The part of the screen's height under which a rising bubble is within reach.
    static constexpr float ReachableHeight = 0.75f;

    engine::Ref<engine::GameObject> reachableMarker;

    void OnShowed(bool isShowed);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool shown_ = false;
    engine::Ref<engine::Image> image;
    engine::Ref<BubbleController> bubbleController;
};

}  // namespace game
