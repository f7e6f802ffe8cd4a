#pragma once

#include "engine/scene/Prefab.h"

namespace game {

// The tutorial hands the application object offers the activities. Each is an object named
// "TutorialHand" whose origin is the point its finger touches; it catches no touches.
class TutorialHandTemplates {
public:
    static constexpr const char* HandName = "TutorialHand";

    // Taps three times, rests, taps again.
    static engine::Prefab Tap();
    // Presses on the picture it carries and drags it upwards.
    static engine::Prefab Drag();
    // The same to the right.
    static engine::Prefab DragRight();
};

}  // namespace game
