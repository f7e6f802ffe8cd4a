#pragma once

#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "framework/hints/HandHintFactory.h"

namespace framework {

// The hint hands: each template is the object a hint moves, with the hint and its state
// machine on a child named "Hint". The hand's origin is the point its finger touches, and it
// catches no touches.
class HandHintTemplates {
public:
    // Appears, glides to the target and taps it twice.
    static engine::Prefab Tap();
    // Presses, drags and lets go.
    static engine::Prefab Drag();
    // Swipes across its start point, left to right before the hint turns it.
    static engine::Prefab Swipe();
    // A factory offering the three.
    static HandHintFactory* AddFactory(engine::GameObject* object);
    // The three hands playing over and over side by side in `parent`: a tap on a star, a star
    // dragged onto a ring and back, and a swipe upwards.
    static void BuildDemo(engine::RectTransform* parent);
};

}  // namespace framework
