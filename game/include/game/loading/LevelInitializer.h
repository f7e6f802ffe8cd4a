#pragma once

#include "engine/scene/Component.h"

namespace game {

// In every activity scene: tells the game which activity is being played.
class LevelInitializer : public engine::MonoBehaviour {
public:
    int counter = -1;

protected:
    void Awake() override;
};

}  // namespace game
