/*
 * Plays activity 17 through a simulated finger and checks what each drag does to the sausages, the
 * cat, the counter and the page. A typical test looks a sausage up by name, has the session drag
 * it, runs the engine for a set time and then reads the state again. Sounds are judged from the
 * audio system's record and the score through the fixture's count. A drag uses up frames of its
 * own, so moments are checked a few frames before and after the time they are due. Input, waiting
 * and checking therefore have to keep their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "17-sausages/SausageController.h"
#include "17-sausages/SausagesInteractableController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/application/SceneKit.h"
#include "game/scripting/Finger.h"
#include "game/sound/SoundController.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/ActivityFixture.h"
#include "library/effects/SoundEffect.h"

using engine::GameObject;
using game::SausageController;

namespace {

const std::string kChewing = "Sounds/Effects/cat_eat";
// A chewing: three openings and closings of the mouth, 0.25 s each.
constexpr double kChewingSeconds = 1.5;
// Every routine wait may end up to a frame late.
constexpr double kFrame = 1.0 / 60;

// The kitchen of activity 17, played by the test's finger. Sausage_N is sausage N, counted
// along the rows from the one nearest the cat.
class SausagesActivityTest
    : public testkit::ActivityFixture<17, game::SausagesInteractableController> {
protected:
    static std::string Sausage(int number) {
        std::string name = "Sausage_";
        name += std::to_string(number);
        return name;
    }
    // Null once the sausage has been eaten. The tests look the sausage up again by number where it
    // may have gone, so that no pointer to a removed object is kept.
    static SausageController* SausageAt(int number) {
        GameObject* object = GameObject::Find(Sausage(number));
        return object ? object->GetComponent<SausageController>() : nullptr;
    }
    // The sausage must still be on the table, since the result of the search is used directly.
    // Read the place before a drag if it is needed for comparison afterwards.
    static glm::vec3 PlaceOf(int number) {
        return GameObject::Find(Sausage(number))->GetTransform()->Position();
    }
    // The search finds active objects only, so a picture that is hidden but still in the scene
    // counts as not shown.
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    // Goes through the whole record and adds 1 for each stop of exactly this clip, the comparison
    // being 0 or 1. It counts from the start of the record, not from the last call.
    static int Stops(const std::string& clip) {
        int stops = 0;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            stops += record.event == engine::AudioEvent::Stop && record.clip == clip;
        }
        return stops;
    }
    // A failed assertion here returns from this helper only. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE so that the test itself ends too.
    void Feed(int number) {
        ASSERT_TRUE(session.Drag(Sausage(number), "Cat")) << Sausage(number) << " is not on screen";
    }
    // Feeds the sausages first..last, each after the chewing of the one before.
    void FeedAll(int first, int last) {
        for (int number = first; number <= last; ++number) {
            ASSERT_NO_FATAL_FAILURE(Feed(number));
            // At 1.6 s a sausage the mouth has come to rest before the next drag begins, so no
            // chewing is cut short by the following one.
            session.Engine().Seconds(kChewingSeconds + 0.1);
        }
    }
};

// All cases run in one visit and share its state: three drops glide back, two are eaten. Their
// order matters, because the totals grow from case to case and the last case needs the chewing
// that the one before it started.
TEST_F(SausagesActivityTest, ASausageLetGoOnTheCatIsEatenAndEveryOtherDropGlidesBackToItsPlace) {
    struct Case {
        const char* what;
        int sausage;
        // Where it is let go: an object's centre, or (empty) a point of the wall.
        std::string onto;
        // Design units below that point.
        float below;
        bool eaten;
    };
    const Case cases[] = {
        {"on the table, on another sausage", 5, "Sausage_14", 0, false},
        {"on the wall beside the cat", 2, "", 0, false},
        {"on the counter plate", 9, "CounterPlate", 0, false},
        {"on the cat", 7, "Cat", 0, true},
        {"on the cat's paws, while it chews", 12, "Cat", 190, true},
    };
    // A running total over the cases. After the fifth it is 2, which leaves 17 - 2 = 15 sausages
    // with the controller.
    int eaten = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 place = PlaceOf(c.sausage);
        // This point of the wall stands for an empty name; otherwise the centre of the named
        // object replaces it.
        glm::vec2 to{1500, 800};
        if (!c.onto.empty()) to = *game::Finger::CentreOf(c.onto);
        // Design units become screen units through the canvas scale. Screen y grows upwards, so
        // subtracting goes down: at a scale of 1, 190 units put the drop 190 below the cat's
        // centre.
        to.y -= c.below * game::SceneKit::CanvasScaleFactor();
        session.DragAt(glm::vec2(place), to);
        // Added before the check because the count has to be right at the drop itself, without
        // waiting for the chewing.
        eaten += c.eaten;
        EXPECT_EQ(eaten, Count()) << "counted at the drop";
        EXPECT_EQ(17 - eaten, static_cast<int>(Controller()->Sausages().size()));
        if (c.eaten) {
            EXPECT_EQ(nullptr, GameObject::Find(Sausage(c.sausage))) << "an eaten sausage goes";
            EXPECT_TRUE(Shown("CatEyelids"));
            // No time passes here, so the next case drops its sausage while the cat is still
            // chewing this one.
            continue;
        }
        ASSERT_NE(nullptr, SausageAt(c.sausage));
        EXPECT_TRUE(SausageAt(c.sausage)->IsReturning());
        EXPECT_FALSE(engine::EventSystem::IsEnabled()) << "nothing can be touched while it glides";
        // The glide lasts about 0.34 s, so 0.4 s is enough to see it finished.
        session.Engine().Seconds(0.4);
        EXPECT_FALSE(SausageAt(c.sausage)->IsReturning());
        EXPECT_TRUE(engine::EventSystem::IsEnabled());
        // Compared exactly, with no tolerance: the glide has to end on the stored place itself. A
        // small remainder would add up over repeated drags.
        EXPECT_EQ(place, PlaceOf(c.sausage)) << "back exactly where it lay";
        // The right position is not enough. The sausage also has to hang under its old parent once
        // the drag is over.
        EXPECT_EQ("Sausages", GameObject::Find(Sausage(c.sausage))
                                  ->GetTransform()
                                  ->Parent()
                                  ->GetGameObject()
                                  ->Name());
    }
}

TEST_F(SausagesActivityTest, TheGlideBackTakesAboutAThirdOfASecondAndOnlyThenTakesTouchesAgain) {
    const glm::vec3 place = PlaceOf(4);
    session.DragAt(glm::vec2(place), {1700, 900});
    // Taken when the drag call returns, by which time the glide has already begun; the lower limit
    // below allows for that.
    const double dropped = engine::Time::TimeSinceStart();
    SausageController* sausage = SausageAt(4);
    ASSERT_TRUE(sausage->IsReturning());
    // The one second limit keeps a glide that never ends from hanging the test; it then fails
    // here.
    ASSERT_TRUE(session.Engine().RunUntil([&] { return !sausage->IsReturning(); }, 1.0));
    const double glide = engine::Time::TimeSinceStart() - dropped;
    // Running out from 0 to 1.01 at 3 a second, counted from the release two frames earlier.
    EXPECT_GE(glide, 1.01 / 3 - 3 * kFrame);
    // 1.01 / 3 is about 0.337 s. With three frames less and two more, the accepted glide runs from
    // about 0.287 to 0.370 s.
    EXPECT_LE(glide, 1.01 / 3 + 2 * kFrame);
    EXPECT_EQ(place, PlaceOf(4));
    // The next sausage can be picked up and eaten at once.
    ASSERT_NO_FATAL_FAILURE(Feed(4));
    EXPECT_EQ(1, Count());
}

// Watches the cat frame by frame instead of at fixed moments, so the number of openings is counted
// and the opening of the eyes is timed to the frame.
TEST_F(SausagesActivityTest, TheCatShutsItsEyesAndChewsThreeTimesWithItsSoundForEachSausage) {
    EXPECT_FALSE(Shown("CatEyelids"));
    EXPECT_FALSE(Shown("CatMouth"));
    ASSERT_NO_FATAL_FAILURE(Feed(1));
    const double fed = engine::Time::TimeSinceStart();
    EXPECT_EQ(1, Plays(kChewing));
    int openings = 0;
    bool wasOpen = false;
    // A negative value means the eyes have not opened yet. If they never do, it stays at -1 and
    // fails the lower limit after the loop.
    double eyesOpenedAt = -1.0;
    // Runs a second beyond the chewing, so that a fourth opening would be counted as well.
    while (engine::Time::TimeSinceStart() - fed < 2.5) {
        const bool open = Shown("CatMouth");
        // Counts only the change from shut to open. Open, open, shut, open gives 2, however many
        // frames each opening lasts.
        openings += open && !wasOpen;
        wasOpen = open;
        if (open) {
            EXPECT_TRUE(Shown("CatEyelids")) << "the eyes are shut while it chews";
        }
        if (eyesOpenedAt < 0 && !Shown("CatEyelids"))
            eyesOpenedAt = engine::Time::TimeSinceStart() - fed;
        session.Engine().Frames(1);
    }
    EXPECT_EQ(game::SausagesInteractableController::CHEWING_COUNT, openings);
    // The drag's release lies two frames before the gesture ends.
    EXPECT_GE(eyesOpenedAt, kChewingSeconds - 3 * kFrame);
    // The chewing is six waits of 0.25 s, each of which may end a frame late, hence the wider
    // allowance above. The range is about 1.45 to 1.62 s.
    EXPECT_LE(eyesOpenedAt, kChewingSeconds + 7 * kFrame);
    EXPECT_FALSE(Controller()->IsChewing());
    EXPECT_EQ(1, Count());
}

// A clip that outlasts the chewing shows that the controller stops the sound itself; a short one
// would simply run out.
TEST_F(SausagesActivityTest, AChewingSoundLongerThanTheChewingStopsWithIt) {
    // The background tune, which the music also plays: only the cat's plays and stops count.
    const std::string tune = "Sounds/Music/background";
    // The music has already started this clip, so the plays are compared with the number before
    // feeding.
    const int musicPlays = Plays(tune);
    Controller()->catEat->clip = engine::AudioClip::Load(tune);
    ASSERT_NO_FATAL_FAILURE(Feed(1));
    EXPECT_EQ(musicPlays + 1, Plays(tune));
    // The two waits enclose the end of the chewing: about 1.42 s after the drag there is no stop
    // yet, at about 1.58 s there is exactly one.
    session.Engine().Seconds(kChewingSeconds - 5 * kFrame);
    EXPECT_EQ(0, Stops(tune));
    session.Engine().Seconds(10 * kFrame);
    EXPECT_EQ(1, Stops(tune));
}

TEST_F(SausagesActivityTest, ASausageFedWhileTheCatChewsCountsAtOnceAndStartsTheChewingOver) {
    ASSERT_NO_FATAL_FAILURE(Feed(1));
    // A third of the way through the chewing, so the second sausage arrives in the middle of it.
    session.Engine().Seconds(0.5);
    ASSERT_TRUE(Controller()->IsChewing());
    ASSERT_NO_FATAL_FAILURE(Feed(2));
    const double second = engine::Time::TimeSinceStart();
    EXPECT_EQ(2, Count()) << "neither sausage is lost to the chewing";
    EXPECT_EQ(2, Plays(kChewing)) << "the munching starts again from its beginning";
    // A full chewing from the second sausage on, not what was left of the first.
    session.Engine().Seconds(second + kChewingSeconds - 5 * kFrame -
                             engine::Time::TimeSinceStart());
    // The first chewing alone would have ended at most a second after the second drag. Still
    // chewing about 1.4 s after it means that the time began anew.
    EXPECT_TRUE(Controller()->IsChewing());
    EXPECT_TRUE(Shown("CatEyelids"));
    session.Engine().Seconds(10 * kFrame);
    EXPECT_FALSE(Controller()->IsChewing());
    EXPECT_FALSE(Shown("CatEyelids"));
    EXPECT_FALSE(Shown("CatMouth"));
    EXPECT_EQ(2, Count());
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
}

TEST_F(SausagesActivityTest, WhileOneSausageIsHeldASecondFingerMovesNothing) {
    const glm::vec3 first = PlaceOf(1);
    const glm::vec3 other = PlaceOf(10);
    ASSERT_TRUE(session.Press(Sausage(1)));
    session.MoveToPoint({1500, 850});
    // A second finger drags another sausage, then the held one, while the first stays down.
    using Phase = engine::PointerEvent::Phase;
    // Drives pointer 1 by hand while the session's finger stays down. Each event gets a frame of
    // its own, and ten equal steps cover the way: over 600 units it moves 60 a frame. The finger
    // is still down at the end, so the caller has to queue the Ended event.
    auto secondFinger = [&](glm::vec2 from, glm::vec2 to) {
        engine::Input::QueuePointer({1, Phase::Began, from});
        session.Engine().Frames(1);
        for (int step = 1; step <= 10; ++step) {
            engine::Input::QueuePointer({1, Phase::Moved, from + (to - from) * (step / 10.0f)});
            session.Engine().Frames(1);
        }
    };
    secondFinger(glm::vec2(other), {900, 800});
    EXPECT_EQ(other, PlaceOf(10)) << "the other sausage stays on the table";
    engine::Input::QueuePointer({1, Phase::Ended, {900, 800}});
    session.Engine().Frames(2);
    // Read again here, since the held sausage now lies under the first finger and no longer at its
    // starting place.
    const glm::vec3 held = PlaceOf(1);
    secondFinger(glm::vec2(held), {300, 700});
    EXPECT_EQ(held, PlaceOf(1)) << "the held sausage follows its own finger only";
    engine::Input::QueuePointer({1, Phase::Ended, {300, 700}});
    session.Engine().Frames(2);
    session.Release();
    session.Engine().Seconds(0.5);
    EXPECT_EQ(first, PlaceOf(1)) << "it glides back to where its own drag began";
    EXPECT_EQ(0, Count());
    // After the release any sausage can be dragged again.
    ASSERT_NO_FATAL_FAILURE(Feed(10));
    EXPECT_EQ(1, Count());
}

// Feeding the last sausage sets off three things in turn: the chewing, the win sound at its end,
// and the window one second after that. Each is checked shortly before and shortly after it is
// due.
TEST_F(SausagesActivityTest,
       TheSeventeenthSausageWinsWhenItsChewingEndsAndTheWindowFollowsASecondLater) {
    ASSERT_NO_FATAL_FAILURE(FeedAll(1, 16));
    ASSERT_EQ(16, Count());
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
    ASSERT_NO_FATAL_FAILURE(Feed(17));
    // The later waits are worked out from this moment minus the current time, so that late frames
    // in one wait do not shift the next.
    const double won = engine::Time::TimeSinceStart();
    EXPECT_EQ(17, Count());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 17"));
    EXPECT_TRUE(Controller()->Sausages().empty());
    EXPECT_FALSE(engine::EventSystem::IsEnabled()) << "the win sequence takes no touches";
    // The chewing is the win animation: the win sound comes when it ends.
    session.Engine().Seconds(won + kChewingSeconds - 5 * kFrame - engine::Time::TimeSinceStart());
    EXPECT_EQ(0, Plays("Sounds/Effects/win"));
    EXPECT_TRUE(Shown("CatEyelids"));
    session.Engine().Seconds(10 * kFrame);
    EXPECT_EQ(1, Plays("Sounds/Effects/win"));
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
    session.Engine().Seconds(won + kChewingSeconds + 1.0 - 5 * kFrame -
                             engine::Time::TimeSinceStart());
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
    session.Engine().Seconds(10 * kFrame);
    EXPECT_NE(nullptr, GameObject::Find("WinWindow"));
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    // Still one: showing the window must not play the win sound a second time.
    EXPECT_EQ(1, Plays("Sounds/Effects/win"));
    EXPECT_FLOAT_EQ(1.0f, game::SoundController::Instance()->CurrentVolume())
        << "the music comes back to full volume for the win";
}

TEST_F(SausagesActivityTest, ACatWithoutItsChewingPicturesStillEatsCountsAndWins) {
    // Both pictures are emptied before the first feeding, so all seventeen chewings run without
    // them.
    Controller()->mouth = {};
    Controller()->eyelids = {};
    ASSERT_NO_FATAL_FAILURE(FeedAll(1, 17));
    EXPECT_EQ(17, Count());
    // FeedAll already waited 1.6 s after the last sausage, which makes 3.1 s. The window is due
    // after 1.5 + 1.0 = 2.5 s.
    session.Engine().Seconds(1.5);
    EXPECT_NE(nullptr, GameObject::Find("WinWindow"))
        << "a missing picture must not keep the activity from being won";
    EXPECT_EQ(17, Plays(kChewing)) << "the cat is still heard chewing";
}

// Whether touches are taken is a setting of the event system, not of the page. Leaving in
// mid-glide must switch it on again, or the menu would stay dead.
TEST_F(SausagesActivityTest, LeavingWhileASausageGlidesBackLeavesTheMenuTakingTouches) {
    session.DragAt(glm::vec2(PlaceOf(6)), {1700, 900});
    ASSERT_TRUE(SausageAt(6)->IsReturning());
    ASSERT_FALSE(engine::EventSystem::IsEnabled());
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    session.Engine().Seconds(1.0);
    ASSERT_TRUE(session.Tap("PlayButton"));
    session.Engine().Seconds(1.0);
    EXPECT_NE(nullptr, GameObject::Find("LevelSelection")) << "the menu answers a tap";
}

TEST_F(SausagesActivityTest,
       OnTheFirstPlayTheHandDragsTheSausageBelowTheCatAndPickingOneUpHidesIt) {
    auto* tutorial = Page()->GetComponent<game::AnimationPlayer>();
    ASSERT_NE(nullptr, tutorial);
    // The hand may not exist yet, so the condition tests for it before asking whether it is
    // active.
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return tutorial->Hand() && tutorial->Hand()->GetGameObject()->ActiveInHierarchy(); },
        2.0));
    EXPECT_NEAR(0.0f, glm::distance(tutorial->Hand()->GetTransform()->Position(), PlaceOf(3)),
                0.5f);
    ASSERT_TRUE(tutorial->Hand()->DraggableImage);
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Activities/17-sausages/sausage"),
              tutorial->Hand()->DraggableImage->sprite);
    ASSERT_TRUE(session.Press(Sausage(8)));
    session.MoveToPoint({1500, 850});
    EXPECT_FALSE(tutorial->Hand()->GetGameObject()->ActiveInHierarchy())
        << "the hand makes way for the child's own drag";
    session.Release();
    session.Engine().Seconds(0.5);
    // Dropping the sausage on the wall only puts the hints aside. They end with an eaten sausage,
    // as the feeding below shows.
    EXPECT_TRUE(tutorial->HintsRunning()) << "a sausage put back is no completion";
    ASSERT_NO_FATAL_FAILURE(Feed(8));
    EXPECT_FALSE(tutorial->HintsRunning()) << "the first eaten sausage ends the hints";
}

// Leaves with two things unfinished, a running chewing and a held drag, and then checks that
// neither reaches into the next visit.
TEST_F(SausagesActivityTest, LeavingWhileTheCatChewsAndASausageIsHeldLeavesTheNextVisitWhole) {
    ASSERT_NO_FATAL_FAILURE(Feed(1));
    ASSERT_TRUE(Controller()->IsChewing());
    ASSERT_TRUE(session.Press(Sausage(2)));
    session.MoveToPoint({1500, 850});
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    // The finger goes up only after the page has gone, so the release finds no sausage, and the
    // new visit starts without a finger down.
    session.Release();
    ASSERT_TRUE(session.OpenActivity(17));
    EXPECT_EQ(0, Count());
    EXPECT_EQ(17, static_cast<int>(Controller()->Sausages().size()));
    EXPECT_NE(nullptr, GameObject::Find(Sausage(1))) << "a new visit lays the table afresh";
    EXPECT_FALSE(Shown("CatEyelids"));
    // Sausage 2 is the one that was held on leaving; it has to be free to drag again.
    ASSERT_NO_FATAL_FAILURE(Feed(2));
    EXPECT_EQ(1, Count());
}

}  // namespace
