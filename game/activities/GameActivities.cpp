/*
 * Pairs the activity numbers 1 to 20 with the functions that build their scenes. No scene is built
 * here: an entry holds its function uncalled, so making the table creates no objects and loads no
 * pictures.
 */
#include "GameActivities.h"

#include "01-apple/AppleScene.h"
#include "02-hares/HaresScene.h"
#include "03-rockets/RocketsScene.h"
#include "04-bolid/BolidScene.h"
#include "05-train/TrainScene.h"
#include "06-parking/ParkingScene.h"
#include "07-rainbow/RainbowScene.h"
#include "08-crown/CrownScene.h"
#include "09-animals/AnimalsScene.h"
#include "10-pizza/PizzaScene.h"
#include "11-room/RoomScene.h"
#include "12-chickens/ChickensScene.h"
#include "13-eggs/EggsScene.h"
#include "14-fishes/FishesScene.h"
#include "15-hays/HaysScene.h"
#include "16-trampoline/TrampolineScene.h"
#include "17-sausages/SausagesScene.h"
#include "18-blender/BlenderScene.h"
#include "19-town/TownScene.h"
#include "20-bubbles/BubblesScene.h"

namespace game {

// One line an activity, in the order of their numbers.
ActivityTable GameActivities() {
    // A local table, filled afresh on each call and returned by value, so no state is shared
    // between calls.
    ActivityTable table;
    // The number is written out, not derived from the entry's place, which is one less: activity 1
    // is entry 0.
    table.push_back({1, BuildAppleScene});
    table.push_back({2, BuildHaresScene});
    table.push_back({3, BuildRocketsScene});
    table.push_back({4, BuildBolidScene});
    table.push_back({5, BuildTrainScene});
    table.push_back({6, BuildParkingScene});
    table.push_back({7, BuildRainbowScene});
    table.push_back({8, BuildCrownScene});
    table.push_back({9, BuildAnimalsScene});
    table.push_back({10, BuildPizzaScene});
    table.push_back({11, BuildRoomScene});
    table.push_back({12, BuildChickensScene});
    table.push_back({13, BuildEggsScene});
    table.push_back({14, BuildFishesScene});
    table.push_back({15, BuildHaysScene});
    table.push_back({16, BuildTrampolineScene});
    table.push_back({17, BuildSausagesScene});
    table.push_back({18, BuildBlenderScene});
    table.push_back({19, BuildTownScene});
    // BuildBubblesScene passes its own 20 to ActivitySceneKit::Begin, so renumbering only this
    // entry would leave the two disagreeing.
    table.push_back({20, BuildBubblesScene});
    return table;
}

}  // namespace game
