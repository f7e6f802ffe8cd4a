/*
 * Plays activity 11, where a light follows the finger over a dark room and touching an object
 * finds it, and checks the count, the sounds, the light and the preview that hides the unfound
 * objects for a while. Find notes the game time of a find and At runs the game to a moment
 * measured from it, so the preview can be checked at exact points of its course. ExpectUnfound
 * then compares the objects still to be found with one expected state. The screen offset is worked
 * out by a static function and is tested without opening the activity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "11-room/ObjectRoomController.h"
#include "11-room/ObjectViewer.h"
#include "11-room/RoomInteractableController.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/scripting/Finger.h"
#include "game/sound/SoundController.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;
using game::ObjectRoomController;
using game::RoomInteractableController;

namespace {

const std::string kFound = "Sounds/Effects/room_found";
// The order matters: entry i is compared with entry i of the controller's
// interactableObjectsLight. The number matters too, since the eleventh find ends the game.
const std::vector<std::string> kObjects = {"Ball", "Teddy", "Clock", "Cup",  "Books", "Plant",
                                           "Drum", "Block", "Car",   "Duck", "Rocket"};

// Drops the depth, so that distances are measured in the plane of the screen alone.
glm::vec2 Flat(const glm::vec3& position) { return {position.x, position.y}; }

class RoomActivityTest : public testkit::ActivityFixture<11, RoomInteractableController> {
protected:
    static GameObject* Object(const std::string& name) { return GameObject::Find(name); }
    // Goes through a lookup by name, which does not find a hidden object, so call it while the
    // object is active.
    static ObjectRoomController* Room(const std::string& name) {
        return Object(name)->GetComponent<ObjectRoomController>();
    }
    static engine::Image* Picture(const std::string& name) {
        return Object(name)->GetComponent<engine::Image>();
    }
    // Reached through the viewer's own reference, because the look is inactive until its object is
    // found and a lookup by name would miss it.
    static GameObject* FoundLook(const std::string& name) {
        return Object(name)->GetComponent<game::ObjectViewer>()->foundImage->GetGameObject();
    }
    // The light is the mask image. The cast relies on its transform being a RectTransform, which
    // the tests need for Size().
    static engine::RectTransform* Light() {
        return static_cast<engine::RectTransform*>(Controller()->maskImage->GetTransform());
    }
    // The finger comes down on the object and lifts again, as a child's touch does.
    void Touch(const std::string& name) {
        ASSERT_TRUE(session.Press(name)) << name;
        session.Release();
    }
    // Touches the object and notes the moment of its find.
    void Find(const std::string& name) {
        // Subscribed before the touch, because the find is reported while the touch is being
        // played. With several finds foundAt holds the latest, and later At calls count from that
        // one.
        Room(name)->ObjectFound.Subscribe([this] { foundAt = engine::Time::TimeSinceStart(); });
        ASSERT_NO_FATAL_FAILURE(Touch(name));
    }
    // Lets the game run until that long after the last find.
    void At(double secondsAfterFind) {
        // Runs just the time that is missing: with a find at 5.00 and the clock at 5.05, At(0.12)
        // runs 0.07 seconds. Calls after one find must therefore go in rising order, as the clock
        // cannot go back.
        session.Engine().Seconds(foundAt + secondsAfterFind - engine::Time::TimeSinceStart());
    }
    // Every object not yet found: active, and how opaque its picture is.
    std::vector<std::pair<bool, float>> Unfound() const {
        std::vector<std::pair<bool, float>> states;
        // Looked up through the controller: a hidden object cannot be found by its name.
        for (const auto& object : Controller()->interactablesObjects) {
            if (object->GetComponent<ObjectRoomController>()->Found) continue;
            states.emplace_back(object->ActiveSelf(),
                                object->GetComponent<engine::Image>()->color.a);
        }
        return states;
    }
    // Passes when nothing is left to find, as the loop then has no entry to check. Where that
    // matters, assert the size of Unfound() first.
    void ExpectUnfound(bool active, float opacity, float tolerance = 0.02f) const {
        for (const auto& [isActive, alpha] : Unfound()) {
            EXPECT_EQ(active, isActive);
            EXPECT_NEAR(opacity, alpha, tolerance);
        }
    }

    double foundAt = 0.0;
};

TEST(RoomScreenOffsetTest, TheRoomIsHeldHigherOnWiderScreensUpTo160Pixels) {
    struct Case {
        float width, height, offset;
    };
    // The expected offsets lie on a straight line from 0 at 4:3 to 160 at a ratio of 2.05. For
    // 1920 x 1080 that is (1.778 - 1.333) / (2.05 - 1.333) * 160 = 99.2. Narrower screens stay at
    // 0, wider ones at 160, and a height of zero gives 0 instead of a division.
    for (Case c : {Case{1440, 1080, 0.0f}, Case{2048, 1536, 0.0f}, Case{1024, 1024, 0.0f},
                   Case{1920, 1080, 99.2f}, Case{1280, 720, 99.2f}, Case{2214, 1080, 160.0f},
                   Case{2268, 1080, 160.0f}, Case{2560, 1080, 160.0f}, Case{100, 0, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const glm::vec2 offset = RoomInteractableController::ScreenOffsetFor(c.width, c.height);
        EXPECT_FLOAT_EQ(0.0f, offset.x);
        EXPECT_NEAR(c.offset, offset.y, 0.1f);
    }
}

TEST_F(RoomActivityTest, TheLightFollowsTheFingerOverARoomHeldStillAndLinedUpWithTheDark) {
    RoomInteractableController* room = Controller();
    const glm::vec2 centre{960.0f, 540.0f + 99.2f};
    EXPECT_NEAR(centre.y, room->centerPosition.y, 0.1f);
    // Before the first touch the light stands in the middle of the screen.
    EXPECT_NEAR(0.0f, glm::distance(glm::vec2(960, 540), Flat(Light()->Position())), 0.5f);
    // Each object and its twin in the light must lie on the same spot, or the lit part would not
    // match the dark room around it.
    for (size_t i = 0; i < kObjects.size(); ++i) {
        EXPECT_NEAR(
            0.0f,
            glm::distance(Flat(Object(kObjects[i])->GetTransform()->Position()),
                          Flat(room->interactableObjectsLight[i]->GetTransform()->Position())),
            0.5f)
            << kObjects[i];
    }
    for (const glm::vec2& point :
         {glm::vec2(300, 200), glm::vec2(1500, 760), glm::vec2(960, 100)}) {
        session.GetFinger().Press(point);
        session.MoveToPoint(point);
        // One frame lets the controller move the light to the finger before the position is read.
        session.Engine().Frames(1);
        EXPECT_NEAR(0.0f, glm::distance(point, Flat(Light()->Position())), 0.5f);
        // The light moves but the picture inside it must not: the lit room stays at its raised
        // centre wherever the finger goes.
        EXPECT_NEAR(0.0f, glm::distance(centre, Flat(room->backImage->GetTransform()->Position())),
                    0.5f);
        session.Release();
    }
    // Lifted, the finger leaves the light where it was.
    session.Engine().Seconds(1);
    EXPECT_NEAR(0.0f, glm::distance(glm::vec2(960, 100), Flat(Light()->Position())), 0.5f);
}

TEST_F(RoomActivityTest, AFindCountsWithItsSoundAndLookAndTheOthersVanishThenFadeBack) {
    GameObject* found = FoundLook("Ball");
    EXPECT_FALSE(found->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Find("Ball"));
    EXPECT_TRUE(Room("Ball")->Found);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays(kFound));
    EXPECT_TRUE(found->ActiveSelf());
    ASSERT_EQ(10u, Unfound().size());
    At(0.08);
    ExpectUnfound(true, 1.0f);

    // From 0.1 s to 0.6 s only the ball is in sight; by 1.1 s the others are all back.
    At(0.12);
    ExpectUnfound(false, 0.0f);
    EXPECT_TRUE(Object("Ball")->ActiveSelf());
    EXPECT_FLOAT_EQ(1.0f, Picture("Ball")->color.a);
    At(0.58);
    ExpectUnfound(false, 0.0f);
    // The fade runs from 0.6 to 1.1 seconds, so at 0.85 it is half done: (0.85 - 0.6) / 0.5 = 0.5.
    // The wider tolerance allows for the length of a frame.
    At(0.85);
    ExpectUnfound(true, 0.5f, 0.05f);
    At(1.12);
    ExpectUnfound(true, 1.0f, 0.001f);
    EXPECT_EQ(1, Count());
}

TEST_F(RoomActivityTest, PassingAgainOverAFoundObjectCountsNothing) {
    ASSERT_NO_FATAL_FAILURE(Touch("Ball"));
    // Longer than the 1.1 seconds of a preview, so the other objects are back before the ball is
    // touched again.
    session.Engine().Seconds(1.2);
    // Off the ball and back onto it with the finger held down, then a plain touch.
    ASSERT_TRUE(session.Press("Ball"));
    session.MoveToPoint(*game::Finger::CentreOf("Ball") + glm::vec2(0, 200));
    ASSERT_TRUE(session.MoveTo("Ball"));
    session.Release();
    ASSERT_NO_FATAL_FAILURE(Touch("Ball"));
    session.Engine().Seconds(1.2);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays(kFound));
}

TEST_F(RoomActivityTest, AFindDuringTheFadeStartsThePreviewOverFromWhereTheFadeHadGot) {
    ASSERT_NO_FATAL_FAILURE(Find("Ball"));
    // The fade is then at (0.8 - 0.6) / 0.5 = 0.4. The drum is faint but active, so it can be
    // found in the middle of the first preview.
    At(0.8);
    ExpectUnfound(true, 0.4f, 0.05f);
    ASSERT_NO_FATAL_FAILURE(Find("Drum"));
    EXPECT_EQ(2, Count());
    At(0.12);
    ExpectUnfound(false, 0.0f);
    // The first find's fade would have ended by now; the second find keeps them hidden.
    At(0.58);
    ExpectUnfound(false, 0.0f);
    At(0.85);
    ExpectUnfound(true, 0.5f, 0.05f);
    At(1.12);
    ExpectUnfound(true, 1.0f, 0.001f);
    EXPECT_TRUE(FoundLook("Ball")->ActiveSelf());
    EXPECT_TRUE(FoundLook("Drum")->ActiveSelf());
}

TEST_F(RoomActivityTest, TwoFindsAtOnceLeaveTheOthersFullyInSight) {
    // The second touch comes before the first find's preview hides the others.
    ASSERT_NO_FATAL_FAILURE(Touch("Ball"));
    ASSERT_NO_FATAL_FAILURE(Touch("Drum"));
    EXPECT_EQ(2, Count());
    session.Engine().Seconds(0.3);
    ExpectUnfound(false, 0.0f);
    // By now 1.3 seconds have passed since the finds, so both previews are over, and neither may
    // leave the others hidden or half faded.
    session.Engine().Seconds(1.0);
    ExpectUnfound(true, 1.0f, 0.001f);
}

TEST_F(RoomActivityTest, TheEleventhFindWidensTheLightForTwoSecondsThenTheWinAndTheMusic) {
    const glm::vec2 size = Light()->Size();
    for (const std::string& name : kObjects) {
        ASSERT_NO_FATAL_FAILURE(Touch(name));
        // A hidden object cannot be touched, so the preview has to end before the next find. There
        // is no wait after the eleventh, because the widening is timed from there.
        if (Count() < 11) session.Engine().Seconds(1.2);
    }
    ASSERT_EQ(11, Count());
    const glm::vec2 place = Flat(Light()->Position());
    EXPECT_TRUE(Controller()->GameCompleted());
    // Ten times its first size a second.
    const float widened = Light()->Size().x;
    session.Engine().Seconds(1.0);
    // Measured as growth since the last touch and divided by the first size, so any widening
    // during that touch does not matter.
    EXPECT_NEAR(10.0f, (Light()->Size().x - widened) / size.x, 0.3f);
    EXPECT_EQ(0, Plays("Sounds/Effects/win"));
    // The light no longer follows the finger.
    session.DragAt({100, 100}, {200, 150});
    EXPECT_NEAR(0.0f, glm::distance(place, Flat(Light()->Position())), 0.5f);
    ASSERT_TRUE(session.Engine().RunUntil([] { return Plays("Sounds/Effects/win") == 1; }, 1.5));
    // Two seconds at ten times the first size a second, on top of the first size itself: 1 + 2 *
    // 10 = 21.
    EXPECT_NEAR(21.0f, Light()->Size().x / size.x, 1.0f);
    const glm::vec2 widest = Light()->Size();
    ASSERT_NE(nullptr, game::SoundController::Instance());
    EXPECT_FLOAT_EQ(1.0f, game::SoundController::Instance()->CurrentVolume());
    // The widening stops with the win event.
    session.Engine().Seconds(2.0);
    EXPECT_FLOAT_EQ(widest.x, Light()->Size().x);
    EXPECT_TRUE(GameObject::Find("WinWindow"));
    EXPECT_EQ(11, Count());
}

TEST_F(RoomActivityTest, AnObjectWithoutItsSoundOrFoundLookStillCounts) {
    Room("Ball")->itemFound = nullptr;
    ASSERT_NO_FATAL_FAILURE(Touch("Ball"));
    EXPECT_EQ(1, Count());
    EXPECT_EQ(0, Plays(kFound));

    GameObject* lost = GameObject::CreateUI("LostThing", Page()->GetTransform());
    auto* room = lost->AddComponent<ObjectRoomController>();
    lost->AddComponent<game::ObjectViewer>();
    int completions = 0;
    room->Completed().Subscribe([&completions] { ++completions; });
    // Gives the new components a frame to start, in which the missing look is reported as an
    // error.
    session.Engine().Frames(1);
    EXPECT_EQ(1, session.Logs().Count("has invalid 'Found image' value", engine::LogLevel::Error));
    // Called directly, without the finger. The second entry must not complete the object again, so
    // one completion is expected from two calls.
    room->OnPointerEnter();
    room->OnPointerEnter();
    EXPECT_EQ(1, completions);
}

TEST_F(RoomActivityTest, BackDuringAPreviewOrTheWideningLeavesCleanly) {
    ASSERT_NO_FATAL_FAILURE(Touch("Ball"));
    // Falls between 0.1 and 0.6 seconds, while the other objects are hidden and the preview still
    // has work to do.
    session.Engine().Seconds(0.3);
    session.PressBack();
    ASSERT_TRUE(session.WaitForMenu());
    ASSERT_TRUE(session.OpenActivity(11));
    EXPECT_EQ(0, Count());
    for (const std::string& name : kObjects) {
        ASSERT_NO_FATAL_FAILURE(Touch(name));
        if (Count() < 11) session.Engine().Seconds(1.2);
    }
    // Well inside the two seconds of widening, so the page is left while the light is still
    // growing and the win is still to come.
    session.Engine().Seconds(0.7);
    session.PressBack();
    ASSERT_TRUE(session.WaitForMenu());
    // Outlasts what was left of the widening, so that a callback surviving the closed page would
    // have run and logged by now.
    session.Engine().Seconds(3);
    EXPECT_EQ(0, session.Logs().Count("", engine::LogLevel::Error)) << session.Logs().Dump();
}

}  // namespace
