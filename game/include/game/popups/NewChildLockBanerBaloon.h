#pragma once

#include "framework/buttons/UIChildLockBannerBalloon.h"

namespace game {

// The parental-gate balloon without the countdown: it only asks to keep holding.
class NewChildLockBanerBaloon : public framework::UIChildLockBannerBalloon {
protected:
    bool CountsDown() const override { return false; }
};

}  // namespace game
