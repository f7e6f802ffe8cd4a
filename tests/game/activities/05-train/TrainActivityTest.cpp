/*
 * Loads the train wagon by wagon and follows it to the win window. Wagons take places in order of
 * arrival, wherever above the strip they are let go, and the fifth one locks the strip and starts
 * the departure. Most steps go through the finger, but some hand an item straight to the
 * controller's OnItemCompleted, where an exact height is needed or the strip no longer accepts a
 * press. A parameterised suite repeats the ending with the steam or the train taken away from the
 * controller.
 */
#include <gtest/gtest.h>

#include <string>

#include "05-train/Train.h"
#include "05-train/TrainInteractableController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/activity/WinWindow.h"
#include "game/inventory/IItem.h"
#include "game/scripting/Finger.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;
using testkit::GameSession;

namespace {

// The train of activity 5, loaded by the test's finger. Item_N is wagon N of the strip.
class TrainActivityTest : public testkit::ActivityFixture<5, game::TrainInteractableController> {
protected:
    static engine::Image* PlacePicture(int place) {
        GameObject* object = GameObject::Find("Wagon_" + std::to_string(place) + "_Picture");
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }
    // Drags a wagon to a named object and lets a returned wagon glide home.
    void Put(int wagon, const std::string& target) {
        ASSERT_TRUE(session.Drag("Item_" + std::to_string(wagon), target))
            << "Item_" << wagon << " or " << target << " is not on screen";
        session.Engine().Seconds(0.6);
    }
    // Finds a wagon in the inventory's list rather than on screen. The pointer is borrowed from
    // the inventory, which may drop the item once it is placed, so look it up again after a
    // successful drop. Null means that the wagon is no longer in the list.
    static game::IItem* StripItem(int baseId) {
        for (const auto& item : Controller()->Inventory().GetItems()) {
            if (item->BaseId() == baseId) return item.get();
        }
        return nullptr;
    }
};

TEST_F(TrainActivityTest, WagonsFillThePlacesInTheTrainsOrderWhereverTheyAreLetGo) {
    for (int place = 1; place <= 5; ++place) {
        EXPECT_EQ(0.0f, PlacePicture(place)->color.a) << "place " << place << " starts empty";
    }
    // Let go over the last place and over the sky: the first two places take them.
    Put(7, "Wagon_5");
    session.DragAt(*game::Finger::CentreOf("Item_2"), {300, 850});
    session.Engine().Seconds(0.6);
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/5_Train/wagon_7_spawned"),
              PlacePicture(1)->sprite);
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/5_Train/wagon_2_spawned"),
              PlacePicture(2)->sprite);
    EXPECT_EQ(glm::vec4(1.0f), PlacePicture(2)->color);
    EXPECT_EQ(0.0f, PlacePicture(3)->color.a);
    EXPECT_EQ(nullptr, Item(7)) << "a wagon on the train left the strip";
    EXPECT_EQ(nullptr, Item(2));
    EXPECT_EQ(2, Count());
    // Five places less two filled.
    EXPECT_EQ(3u, Controller()->EmptyPlaces().size());
    EXPECT_EQ(2, Plays("Sounds/Effects/wagon_coupled"));
}

TEST_F(TrainActivityTest, AWagonLetGoOnTheStripOrExactlyAtItsTopEdgeGoesBack) {
    Put(4, "InventoryPanel");
    EXPECT_NE(nullptr, Item(4));
    const float border = Controller()->TopInventoryBorder->Position().y;
    // Called directly because a finger drag could not be relied on to end exactly on the border.
    // Equal height sends the wagon back, and one unit more puts it on the train.
    Controller()->OnItemCompleted(StripItem(5), {600.0f, border, 0.0f});
    session.Engine().Seconds(0.6);
    ASSERT_NE(nullptr, StripItem(5)) << "equal is not above";
    Controller()->OnItemCompleted(StripItem(5), {600.0f, border + 1.0f, 0.0f});
    EXPECT_EQ(nullptr, StripItem(5)) << "just above goes onto the train";
    EXPECT_EQ(1, Count());
    EXPECT_EQ(4u, Controller()->EmptyPlaces().size());
}

TEST_F(TrainActivityTest, WithEveryPlaceFilledAWagonStaysInTheStrip) {
    for (int wagon = 1; wagon <= 5; ++wagon) Put(wagon, "Wagon_1");
    ASSERT_EQ(5, Count());
    ASSERT_TRUE(Controller()->EmptyPlaces().empty());
    // Wagons 1 to 5 are on the train, so 9 is one of the four still in the strip.
    game::IItem* spare = StripItem(9);
    ASSERT_NE(nullptr, spare);
    // Goes past the finger because the strip stops taking presses after the fifth wagon, so a drag
    // would never reach the check for a free place.
    Controller()->OnItemCompleted(spare, {600.0f, 800.0f, 0.0f});
    session.Engine().Seconds(0.6);
    // Comparing pointers proves that the same item was kept, not removed and made anew.
    EXPECT_EQ(spare, StripItem(9)) << "the wagon had nowhere to go and was kept";
    EXPECT_NE(nullptr, Item(9));
    EXPECT_EQ(4u, Controller()->Inventory().GetItems().size());
    EXPECT_EQ(1, session.Logs().Count("TrainInteractableController: invalid vagon value!"));
    EXPECT_EQ(5, Count());
}

TEST_F(TrainActivityTest, AfterTheFifthWagonTheStripLocksAndTheTrainPuffsThenDrivesOffToTheWin) {
    for (int wagon = 1; wagon <= 4; ++wagon) Put(wagon, "Wagon_1");
    GameObject* train = GameObject::Find("Train");
    // Read before the fifth wagon goes on, as that one starts the departure and a later reading
    // might already include some movement.
    const float startX = train->GetTransform()->Position().x;
    Put(9, "Wagon_1");
    EXPECT_EQ(5, Count());
    EXPECT_TRUE(Controller()->Inventory().RestrictMouse);
    EXPECT_EQ(1, Plays("Sounds/Effects/train_leave"));

    // Four wagons are left, but none can be taken any more.
    Put(6, "Wagon_1");
    EXPECT_NE(nullptr, Item(6));
    EXPECT_EQ(5, Count());

    // Waits for the last puff instead of a fixed time and fails after 2 s. The null check comes
    // first because the puff may not be found yet.
    ASSERT_TRUE(session.Engine().RunUntil(
        [] { return GameObject::Find("Steam_5") && GameObject::Find("Steam_5")->ActiveSelf(); },
        2.0))
        << "the puffs come one after another";
    EXPECT_NEAR(startX, train->GetTransform()->Position().x, 0.5f) << "still waiting";
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return train->GetTransform()->Position().x < startX - 100.0f; }, 3.0))
        << "the train leaves after the puffs and the pause";
    // The argument true includes inactive objects. The window exists before the win but is
    // switched off, so the test keeps it and watches ActiveSelf().
    const auto windows = engine::FindObjectsOfType<game::WinWindow>(true);
    ASSERT_EQ(1u, windows.size());
    GameObject* window = windows.front()->GetGameObject();
    // The train is already more than 100 units on its way. Three more seconds must not bring the
    // window, while the following five must.
    session.Engine().Seconds(3.0);
    EXPECT_FALSE(window->ActiveSelf()) << "the drive lasts five seconds";
    EXPECT_TRUE(session.Engine().RunUntil([&] { return window->ActiveSelf(); }, 5.0));
    EXPECT_LT(train->GetTransform()->Position().x, 0.0f) << "the train drove off to the left";
}

// A scene may leave out the puffs or the train: the win window still comes, without the
// drive it waits for.
struct MissingPart {
    const char* name;
    bool steam;
    bool train;
    double windowWithin;  // seconds after the fifth wagon
};

class TrainWithoutPartTest : public TrainActivityTest,
                             public ::testing::WithParamInterface<MissingPart> {};

TEST_P(TrainWithoutPartTest, TheWinWindowStillComesAndTheTrainStays) {
    const MissingPart& c = GetParam();
    for (int wagon = 1; wagon <= 4; ++wagon) Put(wagon, "Wagon_1");
    // Clears only the controller's reference. The Train object stays in the scene, so its position
    // can still be compared at the end.
    if (!c.steam) Controller()->steamController = nullptr;
    if (!c.train) Controller()->train = nullptr;
    GameObject* train = GameObject::Find("Train");
    const float startX = train->GetTransform()->Position().x;
    const auto windows = engine::FindObjectsOfType<game::WinWindow>(true);
    ASSERT_EQ(1u, windows.size());
    GameObject* window = windows.front()->GetGameObject();
    // Uses Drag instead of Put, whose 0.6 s of waiting would be lost from the time allowed for the
    // window.
    ASSERT_TRUE(session.Drag("Item_9", "Wagon_1"));
    EXPECT_TRUE(session.Engine().RunUntil([&] { return window->ActiveSelf(); }, c.windowWithin));
    EXPECT_EQ(5, Count());
    EXPECT_FLOAT_EQ(startX, train->GetTransform()->Position().x);
}

// Without steam the train stays put even though the controller still has it, and the window must
// come within 1.5 s. With steam but no train the limit is 3 s, leaving time for the puffs. The
// names become part of the test names, where GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(Scenes, TrainWithoutPartTest,
                         ::testing::Values(MissingPart{"NoSteam", false, true, 1.5},
                                           MissingPart{"SteamButNoTrain", true, false, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
