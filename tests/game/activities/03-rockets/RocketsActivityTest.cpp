/*
 * Plays the rocket activity as a player would, pressing, dragging and releasing parts through a
 * session, then reads the scene to see what happened. SetUp waits for the menu and opens activity
 * 3, so a test body starts with three empty rockets and a strip of nine parts. Objects are looked
 * up by name at the moment of use, and a null result is itself evidence, for instance that a part
 * has left the strip. Put combines the drag with half a second of engine time, and tests that care
 * about the moment in between call DragAt or Press directly. The strip's NonInteractable flag is
 * read through its class, not through one strip, so two tests check that it does not outlive a
 * visit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "03-rockets/RocketController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/inventory/InventoryViewer.h"
#include "game/inventory/ItemViewer.h"
#include "gamekit/GameSession.h"

using engine::GameObject;
using testkit::GameSession;

namespace {

// The rockets of activity 3, built by the test's finger. Item_PK is part P of rocket kind K.
class RocketsActivityTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the tests can use Page() and
    // Strip() without checking them first.
    void SetUp() override {
        ASSERT_TRUE(session.WaitForMenu());
        ASSERT_TRUE(session.OpenActivity(3));
    }
    // The cast gives null when the active page is not a mini-game. Count() uses the result
    // unchecked, so it may be called only while the activity is open, not from the main menu.
    static game::MiniGameController* Page() {
        return dynamic_cast<game::MiniGameController*>(
            framework::EntryPointBase::NavigationController()->ActivPage());
    }
    static int Count() { return Page()->Counter()->Count(); }
    // The number is the rocket's place on the screen, not its kind. The kind is BaseId, which
    // stays 0 until a first part is accepted, so rocket 3 may well become kind 1.
    static game::RocketController* Rocket(int number) {
        GameObject* object = GameObject::Find("Rocket_" + std::to_string(number));
        return object ? object->GetComponent<game::RocketController>() : nullptr;
    }
    // Both numbers go into the object name: Slot(3, 1) looks for Rocket_3_Part_1, the first slot
    // of the third rocket.
    static engine::Image* Slot(int rocket, int part) {
        GameObject* object =
            GameObject::Find("Rocket_" + std::to_string(rocket) + "_Part_" + std::to_string(part));
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }
    // Searches the scene by name again at each call, so a test can compare the part before and
    // after a drag without keeping a pointer that may have gone stale.
    static GameObject* Item(int id) { return GameObject::Find("Item_" + std::to_string(id)); }
    static game::InventoryViewer* Strip() {
        GameObject* object = GameObject::Find("Inventory");
        return object ? object->GetComponent<game::InventoryViewer>() : nullptr;
    }
    // Drags a part onto a rocket and lets a returned part glide home.
    void Put(int itemId, int rocket) {
        // A failed ASSERT returns from Put alone and the test carries on, so the message names
        // both objects to make later failures easier to trace.
        ASSERT_TRUE(
            session.Drag("Item_" + std::to_string(itemId), "Rocket_" + std::to_string(rocket)))
            << "Item_" << itemId << " or Rocket_" << rocket << " is not on screen";
        // The win test subtracts this same half second to find when the last part was dropped.
        // Change both together.
        session.Engine().Seconds(0.5);
    }
    static int Plays(const std::string& clip) {
        int plays = 0;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            // The comparison yields 0 or 1. The total covers the whole record and is not reset
            // between steps, so a later check of an unchanged number proves that nothing more was
            // played.
            plays += record.event == engine::AudioEvent::Play && record.clip == clip;
        }
        return plays;
    }
    static glm::vec3 PositionOf(GameObject* object) { return object->GetTransform()->Position(); }

    // GoogleTest builds a new fixture object for each test, so each one gets its own session.
    GameSession session;
};

TEST_F(RocketsActivityTest, TheFirstPartGivesAnEmptyRocketItsKindAndPartsOfOtherKindsFlyBack) {
    // Collects a colour for each announcement. The size is checked after the accepted part and
    // again after the rejected ones, so it must stay at 1.
    std::vector<glm::vec4> removed;
    Strip()->OnItemCompletedAction.Subscribe([&](glm::vec4 colour) { removed.push_back(colour); });
    Put(12, 1);
    EXPECT_EQ(1u, removed.size()) << "the strip announced the part it gave away";
    ASSERT_NE(nullptr, Rocket(1));
    // Item_12 is part 1 of kind 2, so the kind comes from the units digit although the part was
    // dropped on rocket 1.
    EXPECT_EQ(2, Rocket(1)->BaseId) << "a blue part made rocket 1 the blue rocket";
    EXPECT_EQ(nullptr, Item(12)) << "the installed part left the strip";
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/3_Rocket/rocket_2_part_1"),
              Slot(1, 1)->sprite);
    // Opaque white shows the sprite in its own colours. An unfilled slot has alpha 0 instead.
    EXPECT_EQ(glm::vec4(1.0f), Slot(1, 1)->color);
    EXPECT_EQ(1, Plays("Sounds/Effects/part_installed"));

    // A red part on the blue rocket goes back to the end of the strip.
    glm::vec3 before = PositionOf(Item(13));
    Put(13, 1);
    ASSERT_NE(nullptr, Item(13));
    EXPECT_EQ(Item(13)->GetTransform()->Parent()->GetGameObject()->Name(), "InventoryGrid");
    // Sibling indexes start at 0, so the last child has the index ChildCount() - 1.
    EXPECT_EQ(Item(13)->GetTransform()->Parent()->ChildCount() - 1,
              Item(13)->GetTransform()->GetSiblingIndex());
    EXPECT_NEAR(before.y, PositionOf(Item(13)).y, 1.0f) << "it glided back into the strip";
    EXPECT_EQ(1, Rocket(1)->PartsInstalled());

    // Another blue part on an empty rocket goes back too: blue belongs to rocket 1.
    Put(22, 2);
    EXPECT_NE(nullptr, Item(22));
    EXPECT_EQ(0, Rocket(2)->BaseId);
    EXPECT_EQ(0, Rocket(2)->PartsInstalled());
    EXPECT_EQ(1, Plays("Sounds/Effects/part_installed"));
    EXPECT_EQ(1u, removed.size()) << "returned parts are not removed";
    // The lock taken during a glide must be off again once the part is home, or the next press
    // would be refused.
    EXPECT_FALSE(game::InventoryViewer::NonInteractable());

    // A part dropped on the sky goes back as well.
    session.DragAt(*game::Finger::CentreOf("Item_33"), {200, 700});
    session.Engine().Seconds(0.5);
    EXPECT_NE(nullptr, Item(33));
    EXPECT_EQ("InventoryGrid", Item(33)->GetTransform()->Parent()->GetGameObject()->Name());
    // One part sits on rocket 1, but the counter counts finished rockets, not parts.
    EXPECT_EQ(0, Count());
}

TEST_F(RocketsActivityTest, PartsComeInAnyOrderAndTheLastOneCountsTheRocketOnce) {
    int completions = 0;
    // Subscribed before the first part, so a completion raised too early, after one or two parts,
    // would be counted as well.
    Rocket(3)->Completed().Subscribe([&] { ++completions; });
    // The parts go on in the order 3, 1, 2. Item_31 also gives rocket 3 the kind 1, hence the
    // rocket_1 sprite in a slot of Rocket_3.
    Put(31, 3);
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/3_Rocket/rocket_1_part_3"),
              Slot(3, 3)->sprite)
        << "the tail fills the third slot even when it comes first";
    EXPECT_EQ(0.0f, Slot(3, 1)->color.a);
    EXPECT_EQ(0.0f, Slot(3, 2)->color.a);
    Put(11, 3);
    EXPECT_EQ(0, completions);
    EXPECT_EQ(0, Count());
    Put(21, 3);
    EXPECT_EQ(1, completions);
    EXPECT_EQ(1, Count());
    // Count() shows the final value only. The log shows that the counter reached 1 a single time.
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
}

TEST_F(RocketsActivityTest, WhileAPartGlidesBackNoOtherPartCanBeTaken) {
    // DragAt is used instead of Put because Put would run half a second and the glide would be
    // over before it could be checked.
    session.DragAt(*game::Finger::CentreOf("Item_11"), {300, 700});
    ASSERT_TRUE(Strip()->ViewerOf(11)->IsGliding());
    EXPECT_TRUE(game::InventoryViewer::NonInteractable());
    // The press is refused, yet Put still runs its half second, in which Item_11 gets home. That
    // is why the same call succeeds the second time.
    Put(21, 1);
    EXPECT_EQ(0, Rocket(1)->PartsInstalled())
        << "the press came while the first part was still gliding";
    EXPECT_NE(nullptr, Item(21));
    Put(21, 1);
    EXPECT_EQ(1, Rocket(1)->PartsInstalled());
}

TEST_F(RocketsActivityTest, APartDroppedOnTwoStackedRocketsGoesToTheFrontOne) {
    // Rocket 2 is drawn after rocket 1; put it on top of it.
    auto* front = static_cast<engine::RectTransform*>(GameObject::Find("Rocket_2")->GetTransform());
    auto* back = static_cast<engine::RectTransform*>(GameObject::Find("Rocket_1")->GetTransform());
    front->anchoredPosition = back->anchoredPosition;
    // One frame lets the new position take effect before the finger aims at the stacked rockets.
    session.Engine().Frames(1);
    // The finger aims at Rocket_1 by name, but the part must land on Rocket_2, so the choice
    // depends on drawing order and not on the name aimed at.
    Put(11, 1);
    EXPECT_EQ(1, Rocket(2)->PartsInstalled());
    EXPECT_EQ(0, Rocket(1)->PartsInstalled());
}

TEST_F(RocketsActivityTest, ADraggedPartShowsAtFullSizeAndTheStripClosesTheGapOfAnInstalledOne) {
    const size_t partsInStrip = Strip()->ViewerCount();
    // Three kinds with three parts each give nine.
    ASSERT_EQ(9u, partsInStrip);
    // Pressing without a release keeps the part in the hand, so its size and parent can be read in
    // the middle of the drag.
    ASSERT_TRUE(session.Press("Item_23"));
    session.MoveToPoint({900, 600});
    auto* picture = Item(23)->GetComponent<engine::Image>();
    EXPECT_EQ(glm::vec2(240, 208), picture->GetRectTransform()->Size())
        << "the body at the size it has on a rocket";
    EXPECT_EQ("Inventory", Item(23)->GetTransform()->Parent()->GetGameObject()->Name())
        << "taken out of the strip";
    ASSERT_TRUE(session.MoveTo("Rocket_2"));
    session.Release();
    EXPECT_EQ(nullptr, Item(23));
    EXPECT_EQ(8u, Strip()->ViewerCount());
    engine::Transform* grid = GameObject::Find("InventoryGrid")->GetTransform();
    // Counts active children instead of trusting ChildCount(), so a hidden cell left behind by the
    // installed part would not be counted. No engine time is requested after the release.
    size_t shown = 0;
    for (size_t i = 0; i < grid->ChildCount(); ++i)
        shown += grid->GetChild(i)->GetGameObject()->ActiveSelf();
    EXPECT_EQ(8u, shown) << "the strip lays out eight parts at once";
}

TEST_F(RocketsActivityTest, TheArrowsMoveTheStripByOneItemAndStopAtItsEnds) {
    game::InventoryViewer* strip = Strip();
    auto* grid =
        static_cast<engine::RectTransform*>(GameObject::Find("InventoryGrid")->GetTransform());
    auto* scroll = GameObject::Find("InventoryScrollArea")->GetComponent<engine::ScrollRect>();
    // Nine parts fit the strip: the arrows have nothing to move.
    strip->OnRightButtonClicked();
    EXPECT_FLOAT_EQ(0.0f, scroll->HorizontalNormalizedPosition());
    // With a longer strip each tap moves it by one ninth of its range, never past an end.
    grid->sizeDelta.x = 3 * grid->sizeDelta.x;
    session.Engine().Frames(1);
    scroll->SetHorizontalNormalizedPosition(0.0f);
    strip->OnLeftButtonClicked();
    EXPECT_FLOAT_EQ(0.0f, scroll->HorizontalNormalizedPosition());
    strip->OnRightButtonClicked();
    // From 0, one tap right gives 1/9, about 0.111. From 1, one tap left gives 8/9, about 0.889.
    // The taps outward at 0 and at 1 must leave the position where it is.
    EXPECT_NEAR(1.0f / 9.0f, scroll->HorizontalNormalizedPosition(), 1e-4);
    scroll->SetHorizontalNormalizedPosition(1.0f);
    strip->OnRightButtonClicked();
    EXPECT_FLOAT_EQ(1.0f, scroll->HorizontalNormalizedPosition());
    strip->OnLeftButtonClicked();
    EXPECT_NEAR(8.0f / 9.0f, scroll->HorizontalNormalizedPosition(), 1e-4);
}

TEST_F(RocketsActivityTest,
       AtTheWinTheEnginesLightAndTheRocketsLeaveHalfASecondApartBeforeTheWinWindow) {
    for (int rocket = 1; rocket <= 3; ++rocket) {
        // The tens digit is the part and the units digit the kind, so rocket 2 gets 12, 22 and 32.
        // Each rocket takes the kind of its own number and no part is refused.
        for (int part = 1; part <= 3; ++part) Put(part * 10 + rocket, rocket);
    }
    // The count reached 3 at the last drop, half a second ago.
    ASSERT_EQ(3, Count());
    const double launch = engine::Time::TimeSinceStart() - 0.5;
    EXPECT_TRUE(GameObject::Find("EngineFlame_1"));
    EXPECT_FALSE(GameObject::Find("RocketOutlines"));
    const glm::vec3 padOne = PositionOf(GameObject::Find("Rocket_1"));
    const glm::vec3 padTwo = PositionOf(GameObject::Find("Rocket_2"));
    // Turns a time since the win into the time still to run. The first call, until(1.45), runs
    // about 0.95 s because 0.5 s has already passed. Measuring from a fixed start keeps frame
    // rounding from adding up, but the times must be given in rising order.
    auto until = [&](double seconds) {
        session.Engine().Seconds(launch + seconds - engine::Time::TimeSinceStart());
    };
    until(1.45);
    EXPECT_EQ(padOne, PositionOf(GameObject::Find("Rocket_1")));
    until(1.75);
    EXPECT_GT(PositionOf(GameObject::Find("Rocket_1")).y, padOne.y)
        << "the first rocket left at 1.5 s";
    EXPECT_EQ(padTwo, PositionOf(GameObject::Find("Rocket_2")));
    until(2.25);
    EXPECT_GT(PositionOf(GameObject::Find("Rocket_2")).y, padTwo.y)
        << "the second left 0.5 s later";
    // Launches are due at 1.5, 2.0 and 2.5 s, so at 2.25 s two have sounded and the third has not.
    EXPECT_EQ(2, Plays("Sounds/Effects/rocket_launch"));
    // The last launch at 2.5 s plus its half second and one more second puts the window at 4.0 s.
    // The checks at 3.9 and 4.15 s enclose that moment with room for frame steps.
    until(3.9);
    EXPECT_FALSE(GameObject::Find("WinWindow"));
    until(4.15);
    EXPECT_TRUE(GameObject::Find("WinWindow"))
        << "the win window comes 1 s after the last rocket's half second";
}

TEST_F(RocketsActivityTest, LeavingWhileAPartIsHeldLeavesTheStripUsableNextTime) {
    ASSERT_TRUE(session.Press("Item_11"));
    session.MoveToPoint({900, 600});
    // Confirms that holding a part sets the lock. Without this the rest of the test would pass
    // without proving anything.
    ASSERT_TRUE(game::InventoryViewer::NonInteractable());
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    // The finger is lifted in the menu, after the page with the held part has been left, so that
    // strip cannot count on the release to clear its lock.
    session.Release();
    ASSERT_TRUE(session.OpenActivity(3));
    Put(11, 1);
    EXPECT_EQ(1, Rocket(1)->PartsInstalled()) << "the strip of the new visit took the press";
}

TEST_F(RocketsActivityTest, LeavingWhileAPartGlidesBackLeavesTheStripUsableNextTime) {
    session.DragAt(*game::Finger::CentreOf("Item_11"), {300, 700});
    ASSERT_TRUE(Strip()->ViewerOf(11)->IsGliding());
    // Back is pressed with no engine time in between, so the glide is cut off before its end can
    // release the lock in the usual way.
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    ASSERT_TRUE(session.OpenActivity(3));
    Put(11, 1);
    EXPECT_EQ(1, Rocket(1)->PartsInstalled());
}

}  // namespace
