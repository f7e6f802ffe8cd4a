/*
 * Changes the wheels of a racing car by dragging new ones out of the strip, and checks which old
 * wheel gives way, what the player sees and hears, and how the win plays out. The drop height
 * against the strip's top border decides whether a wheel is used at all, and distance then picks
 * the old wheel. DropAt performs the drag and runs half a second, after which the tests read the
 * wheels, the inventory, the counter and the log. A replaced wheel is no longer a candidate, so
 * the order of drops within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "04-bolid/BolidInteractableController.h"
#include "04-bolid/WheelController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/inventory/InventoryViewer.h"
#include "game/scripting/Finger.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;
using testkit::GameSession;

namespace {

// The racing car of activity 4, its wheels changed by the test's finger. Item_N is the
// strip's N-th new wheel; Wheel_1 and Wheel_2 are the front pair, Wheel_3 and Wheel_4 the rear.
class BolidActivityTest : public testkit::ActivityFixture<4, game::BolidInteractableController> {
protected:
    static game::WheelController* Wheel(int number) {
        GameObject* object = GameObject::Find("Wheel_" + std::to_string(number));
        return object ? object->GetComponent<game::WheelController>() : nullptr;
    }
    // Element 0 stands for Wheel_1. All four wheels must exist, as each is used unchecked, so the
    // test that destroys Wheel_4 asks the other three one by one.
    static std::vector<bool> Changed() {
        std::vector<bool> changed;
        for (int number = 1; number <= 4; ++number)
            changed.push_back(Wheel(number)->IsWeelChanged());
        return changed;
    }
    static glm::vec3 PositionOf(const std::string& name) {
        return GameObject::Find(name)->GetTransform()->Position();
    }
    // The height that separates going back from being put on. It is read from the scene, so the
    // tests hold no fixed number for it.
    static float BorderY() { return Controller()->TopInventoryBorder->Position().y; }
    // Drags a new wheel to a screen point and lets a returned wheel glide home.
    void DropAt(int itemId, glm::vec2 point) {
        std::optional<glm::vec2> from = game::Finger::CentreOf("Item_" + std::to_string(itemId));
        // A wheel already put on is no longer in the strip and has no centre to press, so each
        // call needs an item that is still there.
        ASSERT_TRUE(from) << "Item_" << itemId << " is not on screen";
        session.DragAt(*from, point);
        session.Engine().Seconds(0.5);
    }
};

TEST_F(BolidActivityTest, AWheelLetGoAtOrBelowTheStripsTopEdgeGoesBack) {
    struct Case {
        float aboveBorder;
        bool putOn;
    };
    // Exactly at the border counts as not above it.
    const Case cases[] = {{-40.0f, false}, {0.0f, false}, {40.0f, true}};
    int expectedCount = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.aboveBorder);
        // The wheel's picture follows the finger, so its centre is where the finger lets go.
        const int item = 1 + expectedCount;
        DropAt(item, {PositionOf("Wheel_2").x, BorderY() + test.aboveBorder});
        expectedCount += test.putOn;
        EXPECT_EQ(test.putOn, Item(item) == nullptr);
        EXPECT_EQ(test.putOn, Wheel(2)->IsWeelChanged()) << "the front bottom wheel is nearest";
        EXPECT_EQ(4u - expectedCount, Controller()->Inventory().GetItems().size());
    }
    // A further second runs, so a count that came late or twice would show up here.
    session.Engine().Seconds(1.0);
    EXPECT_EQ(1, Count());
    EXPECT_FALSE(game::InventoryViewer::NonInteractable());
}

TEST_F(BolidActivityTest, AWheelLetGoAnywhereAboveTheStripReplacesTheNearestOldWheel) {
    const float width = static_cast<float>(engine::Screen::Width());
    const float top = static_cast<float>(engine::Screen::Height()) - 20.0f;
    // Far from the car, in the corners of the sky above the track.
    DropAt(1, {20.0f, top});
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Changed());
    DropAt(2, {width - 20.0f, top});
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), Changed());
    // The front top wheel is new now: the nearest old one to it is the front bottom one.
    DropAt(3, {PositionOf("Wheel_1").x, PositionOf("Wheel_1").y});
    EXPECT_EQ((std::vector<bool>{true, true, true, false}), Changed());
    ASSERT_EQ(1u, Controller()->OldWheels().size());
    EXPECT_EQ(Wheel(4), Controller()->OldWheels().front().Get());
}

TEST_F(BolidActivityTest, OfTwoEquallyNearOldWheelsTheEarlierOneIsReplaced) {
    // The second wheel is put exactly on the first, so every point is as near to both.
    auto* first = static_cast<engine::RectTransform*>(GameObject::Find("Wheel_1")->GetTransform());
    auto* second = static_cast<engine::RectTransform*>(GameObject::Find("Wheel_2")->GetTransform());
    second->anchoredPosition = first->anchoredPosition;
    session.Engine().Frames(1);
    const glm::vec3 wheel = PositionOf("Wheel_1");
    // The offset keeps the drop off the shared centre while leaving both distances equal. The tie
    // goes to Wheel_1, and once that is replaced the same point picks Wheel_2.
    DropAt(1, {wheel.x + 30.0f, wheel.y + 10.0f});
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Changed());
    DropAt(2, {wheel.x + 30.0f, wheel.y + 10.0f});
    EXPECT_EQ((std::vector<bool>{true, true, false, false}), Changed());
}

TEST_F(BolidActivityTest, AReplacedWheelShowsTheNewTyreWithItsSoundAndCountsOnce) {
    auto* newTyre = GameObject::Find("Wheel_3_New")->GetComponent<engine::Image>();
    EXPECT_EQ(0.0f, newTyre->color.a) << "the new tyre is unseen until it is put on";
    int completions = 0;
    Wheel(3)->Completed().Subscribe([&] { ++completions; });
    DropAt(1, {PositionOf("Wheel_3").x, PositionOf("Wheel_3").y});
    EXPECT_EQ(glm::vec4(1.0f), newTyre->color);
    EXPECT_EQ(1, completions);
    EXPECT_EQ(1, Plays("Sounds/Effects/tire_install"));
    EXPECT_EQ(2, Plays("Sounds/Effects/pop")) << "taken from the strip, and the new tyre on";
    // Putting the same wheel on again changes nothing.
    Wheel(3)->OnClicked();
    EXPECT_EQ(1, completions);
    EXPECT_EQ(1, Plays("Sounds/Effects/tire_install"));
    session.Engine().Seconds(1.0);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
}

TEST_F(BolidActivityTest, ANewWheelWithNoOldWheelLeftStaysInTheStrip) {
    GameObject::Destroy(GameObject::Find("Wheel_4"));
    // The frame lets the destruction take effect before the first drop looks for the nearest
    // wheel.
    session.Engine().Frames(1);
    // Three drops use up the three wheels that remain, so the fourth finds none although it is
    // well above the border.
    for (int item = 1; item <= 3; ++item) DropAt(item, {200.0f, BorderY() + 200.0f});
    ASSERT_EQ((std::vector<bool>{true, true, true}),
              (std::vector<bool>{Wheel(1)->IsWeelChanged(), Wheel(2)->IsWeelChanged(),
                                 Wheel(3)->IsWeelChanged()}));
    DropAt(4, {200.0f, BorderY() + 200.0f});
    EXPECT_NE(nullptr, Item(4)) << "the last wheel was not lost";
    EXPECT_EQ(1u, Controller()->Inventory().GetItems().size());
    EXPECT_EQ(1, session.Logs().Count("no old wheel left"));
    // Three replacements made the sound. The fourth wheel, sent back, must not add one.
    EXPECT_EQ(3, Plays("Sounds/Effects/tire_install"));
}

TEST_F(BolidActivityTest, AtTheWinTheCarWaitsThenDrivesOffToTheLeftBeforeTheWinWindow) {
    for (int item = 1; item <= 4; ++item)
        DropAt(item, {PositionOf("Wheel_" + std::to_string(item)).x,
                      PositionOf("Wheel_" + std::to_string(item)).y});
    ASSERT_EQ(4, Count());
    // The last wheel went on half a second ago.
    const double won = engine::Time::TimeSinceStart() - 0.5;
    auto until = [&](double seconds) {
        session.Engine().Seconds(won + seconds - engine::Time::TimeSinceStart());
    };
    const glm::vec3 parked = PositionOf("Bolid");
    // The drive ends with the car's position at minus half the screen width, for example x = -960
    // on a screen 1920 wide, at the height where it was parked.
    const glm::vec3 end{-0.5f * static_cast<float>(engine::Screen::Width()), parked.y, 0.0f};
    // Derived from the controller's own speed, so the checks follow if that value is tuned: a
    // distance of 1920 at speed 480 would give 4 s.
    const double drive = glm::distance(parked, end) / Controller()->speed;
    EXPECT_EQ(1, Plays("Sounds/Effects/car_leave"));
    until(1.45);
    EXPECT_EQ(parked, PositionOf("Bolid")) << "the car waits 1.5 s";
    // Halfway through, x must lie strictly between start and end, which a car that jumps straight
    // to its goal would fail.
    until(1.5 + drive / 2);
    EXPECT_LT(PositionOf("Bolid").x, parked.x);
    EXPECT_GT(PositionOf("Bolid").x, end.x);
    EXPECT_FLOAT_EQ(parked.y, PositionOf("Bolid").y) << "it keeps to its lane";
    until(1.5 + drive + 0.1);
    EXPECT_NEAR(end.x, PositionOf("Bolid").x, 1.0f);
    // The drive has been over for just 0.1 s and the window is due after 1 s. The next check, 1.2
    // s after the drive, leaves 0.2 s of room.
    EXPECT_FALSE(GameObject::Find("WinWindow"));
    until(1.5 + drive + 1.2);
    EXPECT_TRUE(GameObject::Find("WinWindow")) << "1 s after the drive ends";
}

TEST_F(BolidActivityTest, ACarControllerWithoutItsCarSaysSoWhenItIsCreated) {
    const std::string message = "has invalid 'bolid' value";
    // Must be 0 first, so that the one error found later can be put down to the controller made
    // below.
    EXPECT_EQ(0, session.Logs().Count(message)) << "the scene's controller has its car";
    GameObject* object = GameObject::CreateUI("CarlessController");
    // The component is added without setting its car, and the frame gives it the chance to start
    // up and report that.
    object->AddComponent<game::BolidInteractableController>();
    session.Engine().Frames(1);
    EXPECT_EQ(1, session.Logs().Count(message, engine::LogLevel::Error));
}

}  // namespace
