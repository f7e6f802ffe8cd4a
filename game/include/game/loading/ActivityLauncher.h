#pragma once

#include "engine/core/EngineSystem.h"

namespace game {

// Once the start page is active, opens one activity the way the level
// selection does: through its page link, with its number as the argument.
class ActivityLauncher : public engine::EngineSystem {
public:
    explicit ActivityLauncher(int activity) : activity_(activity) {}
    void BeginFrame() override;

private:
    int activity_;
    bool done_ = false;
};

}  // namespace game
