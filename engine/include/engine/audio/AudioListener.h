#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The ears of the scene. Sound plays whether or not a listener exists; the game
// looks for one (Active) and adds it where a scene lacks it.
class AudioListener : public Behaviour {
public:
    // Global volume 0..1 over every sound of the current engine.
    static float Volume();
    static void SetVolume(float volume);
    // The first enabled listener on an active object, or nullptr.
    static AudioListener* Active();
};

}  // namespace engine
