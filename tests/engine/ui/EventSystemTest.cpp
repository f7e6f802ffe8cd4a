/*
 * Checks how pointer input becomes enter, down, up, click and drag events: which object receives
 * them, in what order, and what happens when a press is cut short. Tests build boxes and attach
 * listeners for chosen kinds of event, which write entries such as "box.down" to the scene's
 * journal. TakeJournal returns the entries and empties the journal, so an expectation covers what
 * happened since the last take. The on/off switch and drag threshold are reached through static
 * calls but belong to the running engine, so a test that changes them between cases must set them
 * again itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerTestScene.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using pointertest::PointerTestScene;

namespace {

class EventSystemTest : public ::testing::Test {
protected:
    PointerTestScene scene;
    // The center is measured from the parent's lower-left corner, so (50, 50) is the middle of a
    // 100 by 100 parent. A box without an image cannot be hit itself, but it can still receive
    // events that climb from a child.
    GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 center, glm::vec2 size,
                    bool withImage = true) {
        return scene.Box(name, parent, center, size, withImage);
    }
    GameObject* Box(const std::string& name, glm::vec2 center, glm::vec2 size) {
        return scene.Box(name, scene.canvas, center, size);
    }
};

TEST_F(EventSystemTest, ClickReachesTheFrontMostObjectThatCanBeHit) {
    // Stacks side by side; in each, the object behind handles clicks too. Every object that
    // is named handles clicks.
    auto clickable = [&](GameObject* object) {
        scene.Listen(object, "click");
        return object;
    };
    // Later siblings lie in front, so the first box of each stack is the one behind.
    clickable(Box("behind", {200, 200}, {200, 200}));
    GameObject* holder = clickable(Box("holder", scene.canvas, {200, 200}, {100, 100}, false));
    // This image covers holder exactly and has no click handler, so a click that hits it climbs to
    // holder.
    Box("top", holder, {50, 50}, {100, 100});

    clickable(Box("floor", {600, 200}, {200, 200}));
    clickable(Box("ghost", {600, 200}, {100, 100}))->GetComponent<Image>()->raycastTarget = false;

    clickable(Box("under", {1000, 200}, {200, 200}));
    GameObject* group = Box("group", scene.canvas, {1000, 200}, {100, 100}, false);
    // The setting reaches everything below the group, so the box inside it is passed over too.
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    clickable(Box("grouped", group, {50, 50}, {100, 100}));

    clickable(Box("base", {1400, 200}, {200, 200}));
    // Zero alpha does not take an image out of hit testing; disabling the image, as in the next
    // stack, does.
    clickable(Box("clear", {1400, 200}, {100, 100}))->GetComponent<Image>()->color = {1, 1, 1, 0};

    clickable(Box("base2", {200, 600}, {200, 200}));
    clickable(Box("off", {200, 600}, {100, 100}))->GetComponent<Image>()->SetEnabled(false);

    clickable(Box("base3", {600, 600}, {200, 200}));
    clickable(Box("hidden", {600, 600}, {100, 100}))->SetActive(false);

    // A 100×100 window on a 300-wide strip: the strip's ends are clipped away.
    clickable(Box("outside", {1000, 600}, {400, 200}));
    GameObject* window = Box("window", scene.canvas, {1000, 600}, {100, 100}, false);
    window->AddComponent<RectMask2D>();
    // The strip reaches from 850 to 1150 while the window shows 950 to 1050. At x = 1120 the
    // strip's rectangle is there but clipped, so the click goes to "outside", which spans 800 to
    // 1200.
    clickable(Box("strip", window, {50, 50}, {300, 100}));
    scene.testEngine.Frames(1);

    struct Case {
        const char* what;
        glm::vec2 at;
        const char* clicked;
    };
    // In the second case x = 280 lies within "behind", which spans 100 to 300, but beyond "holder"
    // and its image, which end at 250.
    const Case cases[] = {
        {"the top image's parent, not the image behind", {200, 200}, "holder.click"},
        {"beside the top image: the one behind", {280, 200}, "behind.click"},
        {"through raycastTarget false", {600, 200}, "floor.click"},
        {"through a group that does not block", {1000, 200}, "under.click"},
        {"a transparent image still catches", {1400, 200}, "clear.click"},
        {"a disabled image does not", {200, 600}, "base2.click"},
        {"an inactive image does not", {600, 600}, "base3.click"},
        {"the strip inside its window", {1000, 600}, "strip.click"},
        {"the strip's clipped end is not hit", {1120, 600}, "outside.click"},
        {"nothing there", {1800, 1000}, ""},
    };
    for (const Case& c : cases) {
        scene.Tap(c.at);
        EXPECT_EQ(c.clicked, scene.TakeJournal()) << c.what;
    }
}

TEST_F(EventSystemTest, ReleaseSendsUpThenClickOrEndDragThenExit) {
    scene.Listen(Box("box", {500, 500}, {300, 300}), "all");
    scene.testEngine.Frames(1);

    scene.Tap({500, 500});
    // The exit at the end is part of a normal tap: once the pointer is lifted it no longer hovers
    // over anything.
    EXPECT_EQ("box.enter box.down box.up box.click box.exit", scene.TakeJournal());

    scene.Drag({500, 500}, {560, 500}, 2);
    // The first of the two steps already passes the threshold, so it gives both the begindrag and
    // a drag; the second step gives the other drag. The enddrag takes the place of the click.
    EXPECT_EQ("box.enter box.down box.begindrag box.drag box.drag box.up box.enddrag box.exit",
              scene.TakeJournal());

    // A touch the system takes away (a call coming in) ends like a release, without the click.
    scene.Press({500, 500});
    // The cancel has to carry the id of the press it ends, and -1 matches a Press made without
    // one.
    Input::QueuePointer({-1, PointerEvent::Phase::Canceled, {500, 500}});
    scene.testEngine.Frames(1);
    EXPECT_EQ("box.enter box.down box.up box.exit", scene.TakeJournal());
}

TEST_F(EventSystemTest, ADragBeginsOnlyBeyondTheThresholdAndThenThereIsNoClick) {
    // Listening for just these two kinds leaves one entry per case, either the click or the start
    // of a drag.
    scene.Listen(Box("box", {500, 500}, {300, 300}), "click begindrag");
    scene.testEngine.Frames(1);

    struct Case {
        float threshold;
        glm::vec2 offset;
        const char* expected;
    };
    const Case cases[] = {
        {10, {9, 0}, "box.click"},     {10, {11, 0}, "box.begindrag"}, {10, {0, -9}, "box.click"},
        {10, {7, 7}, "box.click"},      // 9.9 px
        {10, {8, 8}, "box.begindrag"},  // 11.3 px
        {30, {25, 0}, "box.click"},    {30, {31, 0}, "box.begindrag"}, {0, {1, 0}, "box.begindrag"},
    };
    for (const Case& c : cases) {
        // The distance is the straight-line length of the offset, so (8, 8) starts a drag at
        // threshold 10 although neither part reaches 10. A threshold of 0 lets a single pixel
        // start one.
        EventSystem::SetDragThreshold(c.threshold);
        // Out and back: where the pointer comes up does not undo a drag.
        scene.Press({500, 500});
        scene.Move(glm::vec2(500, 500) + c.offset);
        scene.Release({500, 500});
        EXPECT_EQ(c.expected, scene.TakeJournal())
            << "threshold " << c.threshold << ", moved " << c.offset.x << "," << c.offset.y;
    }
}

TEST_F(EventSystemTest, EachKindOfEventGoesToItsOwnNearestHandler) {
    // The row has no image and spans 200 to 800 across, so its children are what the pointer hits.
    // The cell's center of (100, 100) inside it is (300, 500) on the canvas.
    GameObject* row = Box("row", scene.canvas, {500, 500}, {600, 200}, false);
    scene.Listen(row, "click begindrag drag enddrag");
    scene.Listen(Box("cell", row, {100, 100}, {100, 100}), "down up");
    scene.testEngine.Frames(1);

    scene.Tap({300, 500});
    // The cell handles down and up but not click, so the click climbs past it to the row.
    EXPECT_EQ("cell.down cell.up row.click", scene.TakeJournal());
    // The cell is not the drag target, so it is released when the drag begins.
    scene.Drag({300, 500}, {380, 500}, 2);
    // The cell's early release also settles the press: no second up and no click follow when the
    // pointer is lifted.
    EXPECT_EQ("cell.down row.begindrag cell.up row.drag row.drag row.enddrag", scene.TakeJournal());
    // Nothing handles down on the row's own image: the click handler stands in as the press.
    Box("rowImage", row, {500, 100}, {100, 100});
    // The image sits at 200 + 500 = 700 on the canvas, clear of the cell.
    scene.Press({700, 500});
    ASSERT_TRUE(scene.journal.empty());
    auto* clicks = row->GetComponent<pointertest::ClickListener>();
    scene.Release({700, 500});
    EXPECT_EQ("row.click", scene.TakeJournal());
    // The row has no down handler, yet the event data still names it as the pressed object.
    EXPECT_EQ(row, clicks->last.pointerPress.Get());
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverTheSameClickHandler) {
    scene.Listen(Box("left", {300, 500}, {200, 200}), "down up click");
    scene.Listen(Box("right", {700, 500}, {200, 200}), "click");
    scene.testEngine.Frames(1);

    // No drag handler here, so moving far does not start a drag; it just leaves the button.
    scene.Press({300, 500});
    // This point is inside "right", which handles clicks but gets none, because the press began on
    // "left".
    scene.Move({700, 500});
    scene.Release({700, 500});
    EXPECT_EQ("left.down left.up", scene.TakeJournal());
    scene.Press({300, 500});
    scene.Move({700, 500});
    // Back on "left", about 28 px from where the press began. The release has to be over the same
    // handler, not near the same point.
    scene.Move({320, 480});
    scene.Release({320, 480});
    EXPECT_EQ("left.down left.up left.click", scene.TakeJournal());
}

TEST_F(EventSystemTest, FingersAreTrackedEachOnItsOwn) {
    auto* a = Box("a", {300, 500}, {200, 200});
    auto* b = Box("b", {700, 500}, {200, 200});
    scene.Listen(a, "click");
    scene.Listen(b, "click");
    scene.testEngine.Frames(1);

    // Both down in one frame and up in the next.
    Input::QueuePointer({0, PointerEvent::Phase::Began, {300, 500}});
    Input::QueuePointer({1, PointerEvent::Phase::Began, {700, 500}});
    scene.testEngine.Frames(1);
    // Released in the opposite order to the presses, so the journal shows that events follow the
    // queue and not the pointer ids.
    Input::QueuePointer({1, PointerEvent::Phase::Ended, {700, 500}});
    Input::QueuePointer({0, PointerEvent::Phase::Ended, {300, 500}});
    scene.testEngine.Frames(1);
    EXPECT_EQ("b.click a.click", scene.TakeJournal());
    EXPECT_EQ(0, a->GetComponent<pointertest::ClickListener>()->last.pointerId);
    EXPECT_EQ(1, b->GetComponent<pointertest::ClickListener>()->last.pointerId);

    // Finger 0 slides from a over to b while finger 1 taps b: only finger 1 clicks.
    scene.Press({300, 500}, 0);
    scene.Press({700, 500}, 1);
    // Finger 0 is now over b while its press still belongs to a, so its release clicks neither.
    // Finger 1's own press and release on b must not be disturbed by it.
    scene.Move({700, 500}, 0);
    scene.Release({700, 500}, 1);
    scene.Release({700, 500}, 0);
    EXPECT_EQ("b.click", scene.TakeJournal());
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerThroughParents) {
    // The parent spans 300 to 700 across. Its children are centred at 400 and 600 and are 100
    // wide, which leaves a gap from 450 to 550 where the parent alone is hit.
    GameObject* parent = Box("parent", {500, 500}, {400, 200});
    scene.Listen(parent, "enter exit");
    scene.Listen(Box("childA", parent, {100, 100}, {100, 100}), "enter exit");
    scene.Listen(Box("childB", parent, {300, 100}, {100, 100}), "enter exit");
    scene.testEngine.Frames(1);

    scene.Press({400, 500});
    // Entering runs from the outer object to the inner one, and leaving runs the other way, as the
    // last check shows. A move between the children leaves the parent alone, because the pointer
    // is still within it.
    EXPECT_EQ("parent.enter childA.enter", scene.TakeJournal());
    scene.Move({600, 500});
    EXPECT_EQ("childA.exit childB.enter", scene.TakeJournal());
    scene.Move({500, 500});  // between the children: still on the parent
    EXPECT_EQ("childB.exit", scene.TakeJournal());
    scene.Move({1500, 500});
    EXPECT_EQ("parent.exit", scene.TakeJournal());
    scene.Move({600, 500});
    EXPECT_EQ("parent.enter childB.enter", scene.TakeJournal());
    scene.Release({600, 500});
    EXPECT_EQ("childB.exit parent.exit", scene.TakeJournal());
}

TEST_F(EventSystemTest, SwitchedOffNothingIsDelivered) {
    scene.Listen(Box("box", {500, 500}, {300, 300}), "all");
    scene.testEngine.Frames(1);
    // Everything below expects silence, which would prove nothing if the system had been off from
    // the start.
    ASSERT_TRUE(EventSystem::IsEnabled());

    EventSystem::SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsEnabled());
    scene.Tap({500, 500});
    scene.Drag({500, 500}, {600, 500});
    EXPECT_EQ("", scene.TakeJournal());

    // A press made while off is not picked up halfway when switched back on.
    scene.Press({500, 500});
    EventSystem::SetEnabled(true);
    scene.Move({510, 500});
    scene.Release({510, 500});
    EXPECT_EQ("", scene.TakeJournal());
    // The full sequence comes back, so the ignored input left no half-finished press or hover
    // behind.
    scene.Tap({500, 500});
    EXPECT_EQ("box.enter box.down box.up box.click box.exit", scene.TakeJournal());
}

TEST_F(EventSystemTest, SwitchingOffMidPressCancelsItWithoutAClick) {
    scene.Listen(Box("box", {500, 500}, {300, 300}), "all");
    scene.testEngine.Frames(1);

    struct Case {
        const char* what;
        bool dragging;
        bool backOnBeforeRelease;
        // What the listener receives for the switch-off alone: the up, an enddrag if a drag was
        // running, then the exit, and no click.
        const char* onCancel;
    };
    const Case cases[] = {
        {"pressed", false, false, "box.up box.exit"},
        {"pressed, on again before the release", false, true, "box.up box.exit"},
        {"dragging", true, false, "box.up box.enddrag box.exit"},
        {"dragging, on again before the release", true, true, "box.up box.enddrag box.exit"},
    };
    for (const Case& c : cases) {
        scene.Press({500, 500});
        // 50 px is well past the default threshold of 10, so this starts a drag.
        if (c.dragging) scene.Move({550, 500});
        // Drops the entries from the press and the drag, so the next take holds what the cancel
        // caused.
        scene.TakeJournal();
        EventSystem::SetEnabled(false);
        scene.testEngine.Frames(1);
        EXPECT_EQ(c.onCancel, scene.TakeJournal()) << c.what;
        if (c.backOnBeforeRelease) EventSystem::SetEnabled(true);
        // The pointer is still physically down, but its press has been cancelled. Moving and
        // releasing it must give nothing, whether the system is back on or still off.
        scene.Move({505, 500});
        scene.Release({505, 500});
        EXPECT_EQ("", scene.TakeJournal()) << c.what;
        // Needed by the cases that left the system off, because the next one starts with a press.
        EventSystem::SetEnabled(true);
    }
}

// Switches the event system off when pressed, as a page does when it starts a transition.
class SwitchOffOnDown : public MonoBehaviour, public IPointerDownHandler {
public:
    // This runs in the middle of event delivery, so the switch takes effect while other queued
    // events are still waiting.
    void OnPointerDown(PointerEventData&) override { EventSystem::SetEnabled(false); }
};

TEST_F(EventSystemTest, SwitchingOffInsideAHandlerStopsTheRestOfTheFrame) {
    GameObject* trap = Box("trap", {300, 500}, {200, 200});
    trap->AddComponent<SwitchOffOnDown>();
    scene.Listen(trap, "up click");
    scene.Listen(Box("other", {700, 500}, {200, 200}), "down up click");
    scene.testEngine.Frames(1);

    Input::QueuePointer({0, PointerEvent::Phase::Began, {300, 500}});
    Input::QueuePointer({1, PointerEvent::Phase::Began, {700, 500}});
    scene.testEngine.Frames(1);
    // The first press is cancelled and sends its up. The second finger's press was queued for the
    // same frame but is dropped, so "other" sees no down.
    EXPECT_EQ("trap.up", scene.TakeJournal());
    EventSystem::SetEnabled(true);
    Input::QueuePointer({0, PointerEvent::Phase::Ended, {300, 500}});
    Input::QueuePointer({1, PointerEvent::Phase::Ended, {700, 500}});
    scene.testEngine.Frames(1);
    // Both releases arrive with the system on again, but neither finger has a press left to
    // finish.
    EXPECT_EQ("", scene.TakeJournal());
}

TEST_F(EventSystemTest, EachEngineStartsSwitchedOnWithTheDefaultThreshold) {
    // Both values differ from the defaults, so a setting that leaked into the second engine would
    // show.
    EventSystem::SetEnabled(false);
    EventSystem::SetDragThreshold(40);
    {
        testkit::TestEngine second;
        EXPECT_TRUE(EventSystem::IsEnabled());
        EXPECT_FLOAT_EQ(10.0f, EventSystem::DragThreshold());
    }
    // The second engine is gone by now, and the first engine's settings are in force again.
    EXPECT_FALSE(EventSystem::IsEnabled());
    EXPECT_FLOAT_EQ(40.0f, EventSystem::DragThreshold());
    EventSystem::SetDragThreshold(-3);
    // A negative threshold is raised to 0, and the log line keeps the value that was asked for.
    EXPECT_FLOAT_EQ(0.0f, EventSystem::DragThreshold());
    EXPECT_TRUE(scene.testEngine.Logs().Contains("Drag threshold -3"));
}

TEST_F(EventSystemTest, ObjectsGoneMidPressGetNothingMore) {
    struct Case {
        const char* what;
        bool dragFirst;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*takeAway)(GameObject*);
    };
    const Case cases[] = {
        {"destroyed", false, [](GameObject* box) { GameObject::Destroy(box); }},
        {"destroyed at once while dragged", true,
         [](GameObject* box) { GameObject::DestroyImmediate(box); }},
        {"deactivated", false, [](GameObject* box) { box->SetActive(false); }},
        {"deactivated while dragged", true, [](GameObject* box) { box->SetActive(false); }},
    };
    for (const Case& c : cases) {
        GameObject* box = Box("box", {500, 500}, {300, 300});
        // The raw pointer dangles once the box is destroyed, so the code below asks this Ref
        // before it touches the box again.
        Ref<GameObject> still(box);
        scene.Listen(box, "all");
        scene.testEngine.Frames(1);
        scene.Press({500, 500});
        if (c.dragFirst) scene.Move({550, 500});
        scene.TakeJournal();
        c.takeAway(box);
        // Gives the deferred Destroy a frame to take effect; the other ways of removing the box
        // act at once.
        scene.testEngine.Frames(1);
        // Back again before the pointer moves on: nothing more for this press. Hover follows
        // where the pointer is, so a box that is back is entered again.
        bool back = static_cast<bool>(still);
        if (back) box->SetActive(true);
        scene.Move({560, 500});
        scene.Release({560, 500});
        // The journal has not been read since the box was taken away, so this also shows that the
        // removal itself sent no up, enddrag or exit.
        EXPECT_EQ(back ? "box.enter box.exit" : "", scene.TakeJournal()) << c.what;
        // A box that was merely deactivated is still there and would share its place with the next
        // case's box.
        if (still) GameObject::DestroyImmediate(box);
        scene.testEngine.Frames(1);
    }
}

// Fails on every press.
class ThrowingDown : public MonoBehaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken toy"); }
};

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndTheRestStillHappens) {
    GameObject* box = Box("box", {500, 500}, {300, 300});
    // This component and the listener sit on the same object and both handle down, so the
    // exception from one must not keep the other from being called.
    box->AddComponent<ThrowingDown>();
    scene.Listen(box, "down up click");
    scene.testEngine.Frames(1);

    scene.Tap({500, 500});
    EXPECT_EQ("box.down box.up box.click", scene.TakeJournal());
    // One tap means one failing call and one error in the log, with the exception's own text in
    // it.
    EXPECT_EQ(1, scene.testEngine.Logs().Count("broken toy", LogLevel::Error));
}

TEST_F(EventSystemTest, QuickSecondClickOnTheSameObjectCountsTwo) {
    GameObject* box = Box("box", {500, 500}, {300, 300});
    scene.Listen(box, "click");
    auto* clicks = box->GetComponent<pointertest::ClickListener>();
    scene.testEngine.Frames(1);

    scene.Tap({500, 500});
    EXPECT_EQ(1, clicks->last.clickCount);
    scene.Tap({500, 500});
    // The second tap comes only frames after the first, soon enough to continue the count.
    EXPECT_EQ(2, clicks->last.clickCount);
    // Half a second of engine time is long enough to break the series, so the next click counts as
    // a first one again.
    scene.testEngine.Seconds(0.5);
    scene.Tap({500, 500});
    EXPECT_EQ(1, clicks->last.clickCount);
}

}  // namespace
