#pragma once

#include "engine/core/EngineSystem.h"

namespace game {

// Once the start page is active, opens the widget gallery over it.
class GalleryLauncher : public engine::EngineSystem {
public:
    void BeginFrame() override;

private:
    bool done_ = false;
};

}  // namespace game
