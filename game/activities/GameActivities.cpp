#include "GameActivities.h"

#include "01-apple/AppleScene.h"
#include "03-rockets/RocketsScene.h"

namespace game {

ActivityTable GameActivities() {
    return {
        {1, BuildAppleScene},
        {3, BuildRocketsScene},
    };
}

}  // namespace game
