/*
 * Plays the car park by dragging strip items onto bays with a simulated finger, then checks the
 * picture, sound, free places and count that follow. Drop makes the drag alone, while Park also
 * runs a second of engine time; tests about the moment between parking and counting use Drop,
 * those that need the settled state use Park. The lookups search the scene by name on every call,
 * because a parked car's item is gone from it afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "06-parking/CarController.h"
#include "06-parking/ParkingInteractionsController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/IInteractable.h"
#include "game/activity/MiniGameController.h"
#include "game/application/SceneKit.h"
#include "game/effects/SteamController.h"
#include "game/scripting/Finger.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;
using testkit::GameSession;

namespace {

// Something in the scene a child can complete that is not a parking place, such as a
// decoration laid over the car park.
class Decoration : public engine::MonoBehaviour, public game::IInteractable {
public:
    engine::Event<>& Completed() override { return completed_; }
    GameObject* SceneObjectComponent() override { return GetGameObject(); }
    // Nothing is remembered here: completing only raises the event, so a second call would raise
    // it again.
    void Complete() override { completed_.Raise(); }

private:
    engine::Event<> completed_;
};

// The car park of activity 6, played by the test's finger. Item_N is car N of the strip,
// Place_N bay N of the garage.
class ParkingActivityTest
    : public testkit::ActivityFixture<6, game::ParkingInteractionsController> {
protected:
    // Gives nullptr when the bay is not in the scene and also when its object has no
    // CarController; the tests use the result directly, so they rely on bays 1 to 6 being there.
    static game::CarController* Place(int place) {
        GameObject* object = GameObject::Find("Place_" + std::to_string(place));
        return object ? object->GetComponent<game::CarController>() : nullptr;
    }
    static engine::Image* CarPicture(int place) {
        GameObject* object = GameObject::Find("Place_" + std::to_string(place) + "_Car");
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }
    // Being home is judged by the direct parent alone, so a car whose item no longer exists gives
    // false rather than a failure.
    static bool InStrip(int car) {
        GameObject* item = Item(car);
        return item && item->GetTransform()->Parent()->GetGameObject()->Name() == "InventoryGrid";
    }
    void Drop(int car, const std::string& target) {
        // A fatal assertion leaves only this function, which is why callers wrap Drop in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(session.Drag("Item_" + std::to_string(car), target))
            << "Item_" << car << " or " << target << " is not on screen";
    }
    // Drops a car and waits until its puffs are out and a returned car is home.
    void Park(int car, int place) {
        ASSERT_NO_FATAL_FAILURE(Drop(car, "Place_" + std::to_string(place)));
        session.Engine().Seconds(1.0);
    }
    // A decoration with a picture that catches drops, laid in front of everything at `centre`.
    static void AddDecoration(const std::string& name, const glm::vec2& centre) {
        // The picture becomes a child of the parent of Place_1, so a test can hand it a position
        // that DesignPositionOf read from a bay.
        GameObject* content =
            GameObject::Find("Place_1")->GetTransform()->Parent()->GetGameObject();
        engine::Image* picture = game::SceneKit::CreateImage(
            name, static_cast<engine::RectTransform*>(content->GetTransform()),
            {.position = centre, .size = {200, 200}});
        // With alpha 0 the decoration cannot be seen, yet it still lies in the way of the finger.
        picture->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
        picture->GetGameObject()->AddComponent<Decoration>();
    }
    static glm::vec2 DesignPositionOf(int place) {
        return static_cast<engine::RectTransform*>(
                   GameObject::Find("Place_" + std::to_string(place))->GetTransform())
            ->anchoredPosition;
    }
};

TEST_F(ParkingActivityTest, ACarOnAFreeBayShowsThereAndCountsOnceItsPuffsAreOut) {
    for (int place = 1; place <= 6; ++place) {
        // A free bay keeps its car picture in the scene and only makes it transparent, so alpha
        // tells free from taken.
        EXPECT_EQ(0.0f, CarPicture(place)->color.a) << "bay " << place << " starts free";
        EXPECT_FALSE(Place(place)->IsComplete);
    }
    ASSERT_EQ(6u, Controller()->FreePlaces().size());
    ASSERT_NO_FATAL_FAILURE(Drop(3, "Place_5"));
    // The test runs no time of its own after the drop, so picture, completion flag, strip and free
    // list must all have changed by the end of the drag, while the count still lags behind.
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/6_Cars/Cars_wheels_3"),
              CarPicture(5)->sprite);
    EXPECT_EQ(glm::vec4(1.0f), CarPicture(5)->color);
    EXPECT_TRUE(Place(5)->IsComplete);
    EXPECT_EQ(nullptr, Item(3)) << "the parked car left the strip";
    EXPECT_EQ(5u, Controller()->FreePlaces().size());
    EXPECT_EQ(1, Plays("Sounds/Effects/car_park"));
    EXPECT_TRUE(GameObject::Find("Place_5_Puff_1")->ActiveSelf());
    EXPECT_EQ(0, Count()) << "the car counts only after its puffs";
    session.Engine().Seconds(1.0);
    EXPECT_TRUE(GameObject::Find("Place_5_Puff_3")->ActiveSelf());
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
}

TEST_F(ParkingActivityTest, ACarOnATakenBayGoesBackEvenWhileTheFirstCarStillPuffs) {
    ASSERT_NO_FATAL_FAILURE(Drop(2, "Place_1"));
    // This guards the premise of the test: were the count already 1, the next drop would no longer
    // fall into the time of the puffs.
    ASSERT_EQ(0, Count()) << "the first car's puffs are still coming";
    ASSERT_NO_FATAL_FAILURE(Drop(4, "Place_1"));
    session.Engine().Seconds(1.0);
    EXPECT_TRUE(InStrip(4)) << "the second car glided back into the strip";
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/6_Cars/Cars_wheels_2"), CarPicture(1)->sprite)
        << "the first car stays in its bay";
    // Still one play after two drops: the refused car makes no parking sound.
    EXPECT_EQ(1, Plays("Sounds/Effects/car_park"));
    EXPECT_EQ(1, Count());

    // After the puffs, too.
    Park(4, 1);
    EXPECT_TRUE(InStrip(4));
    EXPECT_EQ(1, Count());
    // Six bays less the one taken by car 2; the two refused drops of car 4 used up nothing.
    EXPECT_EQ(5u, Controller()->FreePlaces().size());
}

TEST_F(ParkingActivityTest, ACarLetGoBesideEveryBayGoesBack) {
    // Over the sky above the garage, and over the strip itself.
    session.DragAt(*game::Finger::CentreOf("Item_1"), {960, 40});
    session.Engine().Seconds(1.0);
    EXPECT_TRUE(InStrip(1));
    // The second drag ends on the panel the cars come from, so it covers a drop on something that
    // is on screen but is no bay.
    session.DragAt(*game::Finger::CentreOf("Item_6"), *game::Finger::CentreOf("InventoryPanel"));
    session.Engine().Seconds(1.0);
    EXPECT_TRUE(InStrip(6));
    EXPECT_EQ(6u, Controller()->FreePlaces().size());
    EXPECT_EQ(0, Plays("Sounds/Effects/car_park"));
    EXPECT_EQ(0, Count());
}

TEST_F(ParkingActivityTest, OtherThingsHitAboveABayAreLookedThrough) {
    // A decoration in front of bay 2: the car parks in the bay behind it.
    AddDecoration("Balloon", DesignPositionOf(2));
    // One away from every bay: the car comes back and nothing breaks.
    AddDecoration("Kite", {0, 380});
    session.Engine().Frames(1);
    Park(5, 2);
    EXPECT_TRUE(Place(2)->IsComplete) << "the drop went through the decoration to the bay";
    EXPECT_EQ(nullptr, Item(5));
    EXPECT_EQ(1, Count());
    // Kite is itself an interactable, so this shows that a drop on one neither counts nor keeps
    // the car.
    ASSERT_NO_FATAL_FAILURE(Drop(1, "Kite"));
    session.Engine().Seconds(1.0);
    EXPECT_TRUE(InStrip(1));
    EXPECT_EQ(1, Count());
}

TEST_F(ParkingActivityTest, ABayWithoutPuffsOrSoundCountsAtOnce) {
    // The pointer is taken before the field is cleared, because the last check needs the puff
    // objects that the bay no longer refers to.
    game::SteamController* puffs = Place(4)->steamController.Get();
    ASSERT_NE(nullptr, puffs);
    Place(4)->steamController = nullptr;
    Place(4)->carPlace = nullptr;
    ASSERT_NO_FATAL_FAILURE(Drop(6, "Place_4"));
    // No engine time is run before this check, unlike in the tests with puffs, where the count is
    // still 0 here.
    EXPECT_EQ(1, Count());
    EXPECT_EQ(0, Plays("Sounds/Effects/car_park"));
    EXPECT_FALSE(puffs->steamGOs.front()->ActiveSelf());
}

TEST_F(ParkingActivityTest, CarsParkInAnyOrderAndTheSixthWinsOnceItsPuffsAreDone) {
    // The arrays are read in pairs: car 6 goes to bay 3, 1 to 4, 5 to 1, 2 to 6 and 4 to 2, which
    // leaves car 3 and bay 5 for the last drop.
    const int cars[] = {6, 1, 5, 2, 4};
    const int places[] = {3, 4, 1, 6, 2};
    for (int i = 0; i < 5; ++i) Park(cars[i], places[i]);
    ASSERT_EQ(5, Count());
    ASSERT_NO_FATAL_FAILURE(Drop(3, "Place_5"));
    // The bay is taken at once but the count stays at 5, so a full garage alone does not open the
    // win window.
    EXPECT_TRUE(Controller()->FreePlaces().empty());
    EXPECT_EQ(5, Count());
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return GameObject::Find("WinWindow") != nullptr; }, 5.0));
    EXPECT_EQ(6, Count());
}

}  // namespace
