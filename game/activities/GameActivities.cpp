/*
 * Pairs each activity's number with the function that builds its scene; the numbers may have gaps,
 * as between 6 and 20.
 */
#include "GameActivities.h"

#include "01-apple/AppleScene.h"
#include "02-hares/HaresScene.h"
#include "03-rockets/RocketsScene.h"
#include "04-bolid/BolidScene.h"
#include "05-train/TrainScene.h"
#include "06-parking/ParkingScene.h"
#include "20-bubbles/BubblesScene.h"

namespace game {

ActivityTable GameActivities() {
    return {
        {1, BuildAppleScene}, {2, BuildHaresScene},   {3, BuildRocketsScene},  {4, BuildBolidScene},
        {5, BuildTrainScene}, {6, BuildParkingScene}, {20, BuildBubblesScene},
    };
}

}  // namespace game
