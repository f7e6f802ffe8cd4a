/*
 * Opens activity 16 from the menu in a simulated session and checks the melons' whole round:
 * launch, arc, bounce or break, return and next launch. Tests that need no tutorial call
 * PlayedBefore and then Open, which waits for the melons and notes the start time. From there a
 * test either parks the trampoline at the far left, so that melons break, or uses Follow to keep
 * it under the flying one. The helpers read the live page at each call, and what happened is
 * judged by the recorded sounds, the logs, the counter and the melons' own flags. The random
 * generator is seeded anew before each test, which keeps the launches repeatable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "16-trampoline/TramplineController.h"
#include "16-trampoline/TramplineInteractableController.h"
#include "16-trampoline/WaterMelonController.h"
#include "16-trampoline/WaterMelonViewer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/OptionsProvider.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/GameSession.h"
#include "library/utility/RandomGenerator.h"

using engine::GameObject;
using framework::EntryPointBase;
using game::TramplineController;
using game::TramplineInteractableController;
using game::WaterMelonController;
using testkit::GameSession;

namespace {

// The scene's melons: fewer than the sixteen to bounce.
constexpr int kMelonsInScene = 4;
const std::string kFolder = "Graphics/Activities/16-trampoline/";
const std::string kJump = "Sounds/Effects/watermelon_jump";
const std::string kCrack = "Sounds/Effects/watermelon_crack";

class TrampolineActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces the shared generator before the menu loads, so whatever draws from it later
        // gets the same sequence in each run.
        library::RandomGenerator::Shared() = library::RandomGenerator(16);
        ASSERT_TRUE(session.WaitForMenu());
    }
    // Opens the activity as the level selection does and runs until its game has started.
    void Open(int target = 16) {
        const auto* link = game::CustomNavigationController::GetPageByName("16");
        ASSERT_NE(nullptr, link);
        EntryPointBase::NavigationController()->NavitageTo(*link, target);
        // Controller() is null until the activity's page is the active one, so it is tested first.
        // A filled melon list is the sign that the game has started.
        ASSERT_TRUE(session.Engine().RunUntil(
            [] { return Controller() && !Controller()->Melons().empty(); }, 10.0));
        // Taken right after the melons appear; the launch delays are measured from here.
        startedAt = engine::Time::TimeSinceStart();
    }
    // Has to come before Open: with the flag set the first melon is due after 2 seconds instead of
    // 4.
    static void PlayedBefore() {
        game::ApplicationRoot::AppOptions()->SetActTutorialShowed(16, true);
    }
    // Null while another kind of page, such as the menu, is active. Controller() passes that null
    // on, while Count() dereferences it and may only be called with the activity open.
    static game::MiniGameController* Page() {
        return dynamic_cast<game::MiniGameController*>(
            EntryPointBase::NavigationController()->ActivPage());
    }
    static int Count() { return Page()->Counter()->Count(); }
    static TramplineInteractableController* Controller() {
        game::MiniGameController* page = Page();
        return page ? page->GetComponent<TramplineInteractableController>() : nullptr;
    }
    static TramplineController* Trampoline() {
        GameObject* object = GameObject::Find("Trampoline");
        return object ? object->GetComponent<TramplineController>() : nullptr;
    }
    // Numbers start at 1. One beyond the list gives null, but 0 would index before its beginning.
    static WaterMelonController* Melon(int number) {
        const auto& melons = Controller()->Melons();
        return number <= static_cast<int>(melons.size()) ? melons[number - 1].Get() : nullptr;
    }
    // Gives the first flying melon in list order, or null if none flies. It says nothing about how
    // many are in the air; FlyingCount tells that.
    static WaterMelonController* Flying() {
        for (const auto& melon : Controller()->Melons()) {
            if (melon && melon->IsFlying()) return melon.Get();
        }
        return nullptr;
    }
    static int FlyingCount() {
        int flying = 0;
        for (const auto& melon : Controller()->Melons()) flying += melon && melon->IsFlying();
        return flying;
    }
    static glm::vec3 WorldOf(WaterMelonController* melon) {
        return melon->GetTransform()->Position();
    }
    // Counts over the whole audio record, so a test that needs the sounds of one stretch has to
    // allow for earlier ones.
    static int Plays(const std::string& clip) {
        int plays = 0;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            plays += record.event == engine::AudioEvent::Play && record.clip == clip;
        }
        return plays;
    }
    // Looks for a flying melon, not for a new launch: if one is already in the air, that one
    // satisfies it.
    bool RunUntilLaunched(double maxSeconds) {
        return session.Engine().RunUntil([] { return Flying() != nullptr; }, maxSeconds);
    }
    // The finger holds the trampoline and, frame by frame, keeps it under the flying melon
    // until `done` holds; while `letFall` says so of the flying melon, the trampoline is kept
    // at the far left, where no melon comes down.
    bool Follow(const std::function<bool()>& done, double maxSeconds,
                const std::function<bool(WaterMelonController*)>& letFall = {}) {
        // When the press fails, no frame is run and false comes back, the same result as running
        // out of time.
        if (!session.Press("Trampoline")) return false;
        game::Finger& finger = session.GetFinger();
        const bool reached = session.Engine().RunUntil(
            [&] {
                // Checked before the finger moves, so the trampoline is left where it was when the
                // condition came true.
                if (done()) return true;
                if (WaterMelonController* melon = Flying()) {
                    // An empty letFall means that each melon is followed. It is asked again every
                    // time, so the trampoline can return to the melons once its answer changes.
                    const float x = letFall && letFall(melon) ? 0.0f : WorldOf(melon).x;
                    finger.MoveTo({x, finger.Position().y}, 0.0);
                    finger.Step();
                }
                return false;
            },
            maxSeconds);
        // Let go on success and on timeout alike, so that a later drag can begin with a free
        // finger.
        session.Release();
        return reached;
    }
    // Moves the finger on the held trampoline to screen x.
    void DragTrampolineTo(float x) {
        // Grabs the trampoline at its present centre, so repeated calls work from wherever the
        // last one left it.
        const glm::vec3 at = Trampoline()->GetTransform()->Position();
        session.DragAt({at.x, at.y}, {x, at.y});
    }

    GameSession session;
    double startedAt = 0.0;
};

TEST_F(TrampolineActivityTest,
       TheFirstMelonFliesInFourSecondsAfterTheStartOfAFirstPlayAndTwoLater) {
    struct Case {
        bool playedBefore;
        double delay;
    };
    // The order matters: both cases share one session, and the first play has to be measured
    // before PlayedBefore sets the flag.
    for (const Case& c : {Case{false, 4.0}, Case{true, 2.0}}) {
        SCOPED_TRACE(c.playedBefore ? "played before" : "first play");
        if (c.playedBefore) {
            session.PressBack();
            ASSERT_TRUE(session.WaitForPage("MainMenu"));
            PlayedBefore();
        }
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(static_cast<int>(c.delay), Controller()->StartDelay());
        // For a delay of 4 seconds nothing may fly at 3.9. The launch then has until 4.2 to
        // happen, and the check on the elapsed time narrows that to 4.1.
        session.Engine().Seconds(c.delay - 0.1);
        EXPECT_EQ(nullptr, Flying());
        ASSERT_TRUE(RunUntilLaunched(0.3));
        EXPECT_NEAR(c.delay, engine::Time::TimeSinceStart() - startedAt, 0.1);
        EXPECT_EQ(1, FlyingCount());
    }
}

TEST_F(TrampolineActivityTest, MelonsWaitBeyondTheLeftEdgeAndFlyInOnArcsTowardsTheGrass) {
    PlayedBefore();
    ASSERT_NO_FATAL_FAILURE(Open());
    DragTrampolineTo(0.0f);
    const float width = static_cast<float>(engine::Screen::Width());
    for (int number = 1; number <= kMelonsInScene; ++number) {
        auto* rect = static_cast<engine::RectTransform*>(Melon(number)->GetTransform());
        // Corner 2 is the upper right one, so the melon's whole width lies left of the screen.
        // Corner 0, used for the sensor below, is the lower left.
        EXPECT_LT(rect->WorldCorners()[2].x, 0.0f) << "melon " << number << " is in sight";
    }
    const auto corners =
        static_cast<engine::RectTransform*>(GameObject::Find("RightSensor")->GetTransform())
            ->WorldCorners();
    EXPECT_GT(corners[0].x, width) << "the right sensor lies beyond the edge";
    ASSERT_TRUE(RunUntilLaunched(2.5));
    WaterMelonController* melon = Flying();
    const glm::vec3 start = WorldOf(melon);
    const float low = GameObject::Find("FirstSpawnPoint")->GetTransform()->Position().y;
    const float high = GameObject::Find("LastSpawnPoint")->GetTransform()->Position().y;
    // The launch height lies between the two spawn points. The 2 units of slack allow for a melon
    // that has already moved a little when it is first seen.
    EXPECT_GE(start.y, low - 2.0f);
    EXPECT_LE(start.y, high + 2.0f);
    EXPECT_LT(start.x, 0.0f);
    // Frame by frame it goes right on an arc that bulges above the straight line from its start
    // to where it breaks, spinning clockwise.
    std::vector<glm::vec2> path{glm::vec2(start)};
    const float startAngle = melon->GetTransform()->EulerAngles().z;
    session.Engine().Seconds(0.5);
    EXPECT_NE(startAngle, melon->GetTransform()->EulerAngles().z);
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] {
            // The condition doubles as a recorder: it adds a position each time it is asked, and
            // ends when the melon is no longer ready, which means it broke.
            path.emplace_back(WorldOf(melon));
            return !melon->Ready();
        },
        3.0))
        << "with the trampoline away it breaks on the grass";
    const glm::vec2 end = path.back();
    // The last frames may show it where it broke.
    for (size_t i = 1; i < path.size() && path[i].x < end.x - 1.0f; ++i) {
        EXPECT_GT(path[i].x, path[i - 1].x) << "it goes right";
        // Height of the straight line at this x. From (-100, 800) to (900, 100), x = 400 is
        // halfway, so the line is at 800 - 350 = 450 and the melon has to be higher.
        const float chord = start.y + (path[i].x - start.x) / (end.x - start.x) * (end.y - start.y);
        EXPECT_GT(path[i].y, chord) << "above the line at x " << path[i].x;
    }
    const float left = GameObject::Find("FirstLowerPoint")->GetTransform()->Position().x;
    const float right = GameObject::Find("LastLowerPoint")->GetTransform()->Position().x;
    EXPECT_GT(WorldOf(melon).x, left - 200.0f);
    EXPECT_LT(WorldOf(melon).x, right);
}

TEST_F(TrampolineActivityTest, TheArcRisesItsHeightAboveTheLineBetweenItsEnds) {
    const glm::vec3 start{100, 200, 0};
    const glm::vec3 end{500, 0, 0};
    struct Case {
        float t;
        glm::vec3 point;
    };
    // Halfway the line is at y 100 and the full height of 100 is added, giving 200. At a quarter
    // the line is at 150 and the rise is 100 * sin(45°) = 70.71; a true parabola would rise 75, so
    // the curve is a sine arch.
    for (const Case& c : {Case{0.0f, start}, Case{0.5f, {300, 200, 0}}, Case{1.0f, end},
                          Case{0.25f, {200, 150 + 70.710678f, 0}}}) {
        const glm::vec3 point = WaterMelonController::GetPositionByParabola(start, end, 100, c.t);
        EXPECT_NEAR(c.point.x, point.x, 0.01f) << c.t;
        EXPECT_NEAR(c.point.y, point.y, 0.01f) << c.t;
    }
}

TEST_F(TrampolineActivityTest, TheTrampolineFollowsTheFingerSidewaysOnlyAndStaysOnTheScreen) {
    PlayedBefore();
    ASSERT_NO_FATAL_FAILURE(Open());
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = Trampoline()->GetTransform()->Position().y;
    struct Case {
        float fingerX;
        float trampolineX;
    };
    // The trampoline's centre stops 25 units short of either edge. The last case shows that a
    // finger still on the screen, at x 10, is held to the same limit.
    for (const Case& c : {Case{0.0f, 25.0f}, Case{width, width - 25.0f}, Case{700.0f, 700.0f},
                          Case{10.0f, 25.0f}}) {
        DragTrampolineTo(c.fingerX);
        EXPECT_NEAR(c.trampolineX, Trampoline()->GetTransform()->Position().x, 0.5f) << c.fingerX;
        EXPECT_NEAR(height, Trampoline()->GetTransform()->Position().y, 0.01f);
    }
    // The drag starts off the trampoline's centre: it still goes to the finger, not beside it.
    const glm::vec3 at = Trampoline()->GetTransform()->Position();
    // Grabbed 100 to the right of its centre, the trampoline has to end at 900 and not at 800. The
    // 60 units upwards are ignored.
    session.DragAt({at.x + 100, at.y}, {900, at.y + 60});
    EXPECT_NEAR(900.0f, Trampoline()->GetTransform()->Position().x, 0.5f);
    EXPECT_NEAR(height, Trampoline()->GetTransform()->Position().y, 0.01f);
}

TEST_F(TrampolineActivityTest, ACaughtMelonBouncesFromWhereItIsOutOnTheRightAndCounts) {
    PlayedBefore();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(RunUntilLaunched(2.5));
    // Kept because Flying() will name another melon once this one has left and the next is
    // launched.
    engine::Ref<WaterMelonController> caught(Flying());
    auto* pressed = GameObject::Find("TrampolinePressed")->GetComponent<engine::Image>();
    ASSERT_TRUE(Follow([] { return Plays(kJump) == 1; }, 3.0));
    EXPECT_TRUE(pressed->IsEnabled()) << "the trampoline shows it is pressed";
    // The bounce alone scores nothing; the count rises when the melon has gone out on the right.
    EXPECT_EQ(0, Count());
    const glm::vec3 bounceStart = WorldOf(caught.Get());
    const glm::vec3 trampoline = Trampoline()->GetTransform()->Position();
    EXPECT_NEAR(trampoline.x, bounceStart.x, 40.0f) << "caught over the trampoline";
    // Just past the tenth of a second for which the pressed picture shows, and early enough to
    // find the melon still rising.
    session.Engine().Seconds(0.15);
    EXPECT_FALSE(pressed->IsEnabled()) << "pressed for a tenth of a second";
    EXPECT_GT(WorldOf(caught.Get()).y, bounceStart.y) << "it goes up again";
    EXPECT_GT(WorldOf(caught.Get()).x, bounceStart.x) << "towards the right";
    ASSERT_TRUE(session.Engine().RunUntil([] { return Count() == 1; }, 3.0));
    EXPECT_FALSE(caught->GetGameObject()->ActiveSelf()) << "out of sight on the right";
    // Inactive and ready together: unlike a broken melon, a bounced one needs no recovery time.
    EXPECT_TRUE(caught->Ready()) << "it may fly again at once";
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
    EXPECT_EQ(1, FlyingCount()) << "the next melon was launched with the count";
    EXPECT_EQ(0, Plays(kCrack));
}

TEST_F(TrampolineActivityTest, AMissedMelonBreaksWithoutACountAndIsBackThreeSecondsLater) {
    PlayedBefore();
    ASSERT_NO_FATAL_FAILURE(Open());
    DragTrampolineTo(0.0f);
    ASSERT_TRUE(RunUntilLaunched(2.5));
    engine::Ref<WaterMelonController> missed(Flying());
    // The missed melon is already in the air, so the place is read from one still waiting. This
    // relies on the melons sharing one waiting place.
    const glm::vec3 waitingPlace = [] {
        for (int number = 1; number <= kMelonsInScene; ++number) {
            if (!Melon(number)->IsFlying()) return WorldOf(Melon(number));
        }
        return glm::vec3(0.0f);
    }();
    ASSERT_TRUE(session.Engine().RunUntil([&] { return !missed->Ready(); }, 3.0));
    // Read in the step that first finds the melon broken, so the three seconds are measured from
    // the break and not from the launch.
    const double brokeAt = engine::Time::TimeSinceStart();
    EXPECT_EQ(1, Plays(kCrack));
    EXPECT_EQ(0, Plays(kJump));
    // A broken melon is moved under another parent for as long as it lies there; its return to
    // "Watermelons" is checked below.
    EXPECT_EQ("BrokenMelons", missed->GetTransform()->Parent()->GetGameObject()->Name());
    auto* picture = missed->GetComponent<engine::Image>();
    engine::Image* brokenImage = nullptr;
    for (const auto& child : missed->GetGameObject()->Children()) {
        if (child->Name() == "BrokenPicture") brokenImage = child->GetComponent<engine::Image>();
    }
    ASSERT_NE(nullptr, brokenImage);
    EXPECT_FALSE(picture->IsEnabled());
    EXPECT_TRUE(brokenImage->IsEnabled());
    EXPECT_EQ(engine::Resources::LoadSprite(kFolder + "watermelon_broken_2"), brokenImage->sprite)
        << "the first launched melon breaks the second way";
    EXPECT_EQ(1, FlyingCount()) << "the next melon was launched at once";
    session.Engine().Seconds(1.0);
    // An even fade from 1 over three seconds would stand at about 0.67 after the first, just under
    // this bound.
    EXPECT_LT(brokenImage->color.a, 0.7f) << "the broken picture fades";
    // One second has already passed, so this allows up to 3.5 in total; the next check holds the
    // time to within 0.05 of three.
    ASSERT_TRUE(session.Engine().RunUntil([&] { return missed->Ready(); }, 2.5));
    EXPECT_NEAR(3.0, engine::Time::TimeSinceStart() - brokeAt, 0.05);
    EXPECT_EQ("Watermelons", missed->GetTransform()->Parent()->GetGameObject()->Name());
    EXPECT_TRUE(picture->IsEnabled());
    EXPECT_FALSE(brokenImage->IsEnabled());
    EXPECT_NEAR(waitingPlace.x, WorldOf(missed.Get()).x, 0.5f) << "back at its waiting place";
    EXPECT_NEAR(waitingPlace.y, WorldOf(missed.Get()).y, 0.5f);
    EXPECT_EQ(0, Count());
}

TEST_F(TrampolineActivityTest, SuccessiveLaunchesAlternateTheBrokenLooks) {
    PlayedBefore();
    ASSERT_NO_FATAL_FAILURE(Open());
    DragTrampolineTo(0.0f);
    const auto second = engine::Resources::LoadSprite(kFolder + "watermelon_broken_2");
    const auto first = engine::Resources::LoadSprite(kFolder + "watermelon_broken_1");
    // With four melons the fifth launch has to reuse one. The look must therefore follow the
    // launch number and not belong to a melon.
    for (int launch = 1; launch <= 5; ++launch) {
        ASSERT_TRUE(RunUntilLaunched(3.0)) << launch;
        engine::Ref<WaterMelonController> melon(Flying());
        ASSERT_TRUE(session.Engine().RunUntil([&] { return !melon->Ready(); }, 3.0)) << launch;
        engine::Image* brokenImage = nullptr;
        for (const auto& child : melon->GetGameObject()->Children()) {
            if (child->Name() == "BrokenPicture")
                brokenImage = child->GetComponent<engine::Image>();
        }
        ASSERT_NE(nullptr, brokenImage);
        // Odd launches break with the second picture, even ones with the first: 2, 1, 2, 1, 2.
        EXPECT_EQ(launch % 2 == 1 ? second : first, brokenImage->sprite) << "launch " << launch;
    }
    EXPECT_EQ(5, Plays(kCrack));
    EXPECT_EQ(0, Count());
}

TEST_F(TrampolineActivityTest, WhenEveryMelonIsBrokenTheNextLaunchWaitsForTheFirstOneBack) {
    PlayedBefore();
    ASSERT_NO_FATAL_FAILURE(Open());
    DragTrampolineTo(0.0f);
    ASSERT_TRUE(RunUntilLaunched(2.5));
    engine::Ref<WaterMelonController> last(Flying());
    // The others broke a moment before: none is ready when the flying one comes down.
    std::vector<engine::Ref<WaterMelonController>> others;
    for (const auto& melon : Controller()->Melons()) {
        if (melon.Get() != last.Get()) {
            // Broken directly, without a flight. The melon in the air needs at most the rest of
            // its two-second arc, so it comes down before these are back after three.
            melon->Broke();
            others.push_back(melon);
        }
    }
    const double othersBrokeAt = engine::Time::TimeSinceStart();
    ASSERT_TRUE(session.Engine().RunUntil([&] { return !last->Ready(); }, 3.0));
    EXPECT_TRUE(Controller()->WaitingForAMelon());
    EXPECT_EQ(0, FlyingCount()) << "no broken melon is launched";
    for (const auto& melon : Controller()->Melons()) {
        EXPECT_FALSE(melon->Ready());
        // With its collider off, a broken melon cannot set off the trampoline or a sensor.
        EXPECT_FALSE(melon->GetComponent<engine::BoxCollider2D>()->IsEnabled());
    }
    ASSERT_TRUE(RunUntilLaunched(3.5));
    EXPECT_NEAR(3.0, engine::Time::TimeSinceStart() - othersBrokeAt, 0.1)
        << "launched as soon as the first melon was back";
    WaterMelonController* launched = Flying();
    EXPECT_TRUE(launched->Ready());
    // The last melon broke later than the others, so it cannot be the first one back.
    EXPECT_NE(last.Get(), launched);
    EXPECT_FALSE(Controller()->WaitingForAMelon());
    // The three melons broke together and so return together. The short wait would reveal a launch
    // made for each of them instead of one for the one that was due.
    session.Engine().Seconds(0.2);
    EXPECT_EQ(1, FlyingCount()) << "the other melons that came back wait";
    EXPECT_EQ(0, Count());
}

TEST_F(TrampolineActivityTest, OnTheFirstPlayTheHandDragsTheTrampolineUntilTheFirstDrag) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* tutorial = Page()->GetComponent<game::AnimationPlayer>();
    // The hand may not exist yet, so it is tested before its object is asked whether it is active.
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return tutorial->Hand() && tutorial->Hand()->GetGameObject()->ActiveSelf(); }, 1.5));
    EXPECT_EQ(Trampoline()->GetTransform(), tutorial->Hand()->GetTransform()->Parent());
    DragTrampolineTo(600.0f);
    EXPECT_FALSE(tutorial->Hand()->GetGameObject()->ActiveSelf()) << "the drag hides the hand";
    EXPECT_FALSE(tutorial->HintsRunning()) << "and ends the hints";
    // Hints started again by someone else are left alone by later drags.
    tutorial->InitMainTutorial();
    DragTrampolineTo(900.0f);
    EXPECT_TRUE(tutorial->HintsRunning());
    EXPECT_NEAR(900.0f, Trampoline()->GetTransform()->Position().x, 0.5f);
}

TEST_F(TrampolineActivityTest, OtherThingsOnTheSensorsAndTheTrampolineAreIgnored) {
    PlayedBefore();
    ASSERT_NO_FATAL_FAILURE(Open());
    // A moving box that is no melon, dropped on the trampoline and then onto the grass.
    GameObject* stone = GameObject::CreateUI("Stone", Page()->GetTransform());
    // The body and the collider give the box what it needs to touch the sensors, so silence below
    // means it was turned away for not being a melon.
    stone->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    stone->AddComponent<engine::BoxCollider2D>()->size = {100, 100};
    stone->GetTransform()->SetPosition(Trampoline()->GetTransform()->Position() +
                                       glm::vec3(0, 60, 0));
    session.Engine().Seconds(0.2);
    stone->GetTransform()->SetPosition(
        GameObject::Find("GroundSensor")->GetTransform()->Position());
    session.Engine().Seconds(0.2);
    EXPECT_EQ(0, Plays(kJump));
    EXPECT_EQ(0, Plays(kCrack));
    // The empty text matches any message, so this demands that no error at all was logged.
    EXPECT_EQ(0, session.Logs().Count("", engine::LogLevel::Error)) << session.Logs().Dump();
}

// The same game at 30 and at 120 frames a second: the melons fly at the same pace and the
// sixteenth bounce wins, with the third melon left to break on the way.
class TrampolineFrameRateTest : public TrampolineActivityTest,
                                public ::testing::WithParamInterface<int> {};

TEST_P(TrampolineFrameRateTest, SixteenBouncesOfFourMelonsWinWhateverTheFrameRate) {
    // Set before the activity opens, and checked again afterwards in case opening it changed the
    // rate.
    engine::Application::SetTargetFrameRate(GetParam());
    PlayedBefore();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(GetParam(), engine::Application::TargetFrameRate()) << "nothing reset the rate";
    ASSERT_TRUE(RunUntilLaunched(2.5));
    // An arc takes two seconds of game time whatever the frame rate: after one second the melon
    // is at its middle, the arc's height over the middle of the line to the grass.
    WaterMelonController* first = Flying();
    const float from = WorldOf(first).y;
    const float grass = GameObject::Find("FirstLowerPoint")->GetTransform()->Position().y;
    session.Engine().Seconds(1.0);
    // At half time the arc stands at its full height above the middle of the line. From 800 to
    // grass at 200 with a height of 300 that is 500 + 300 = 800. The tolerance of 15 covers the
    // frame or so between the launch and its detection.
    EXPECT_NEAR((from + grass) / 2 + first->jumpHeight, WorldOf(first).y, 15.0f);
    // Two bounces, then the third melon is let fall: the trampoline waits at the far left.
    ASSERT_TRUE(
        Follow([] { return Count() == 16; }, 120.0,
               [](WaterMelonController*) { return Plays(kJump) == 2 && Plays(kCrack) == 0; }));
    EXPECT_EQ(1, Plays(kCrack)) << "the third melon broke";
    EXPECT_EQ(16, Plays(kJump));
    for (int number = 1; number <= 16; ++number) {
        std::string voice = "Sounds/Default/en_";
        voice += std::to_string(number);
        // Each number is spoken exactly once, so the missed melon neither skips nor repeats one.
        EXPECT_EQ(1, Plays(voice)) << number;
    }
    ASSERT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("WinWindow"); }, 3.0));
    EXPECT_EQ(0, FlyingCount()) << "no melon is launched after the sixteenth";
    session.Engine().Seconds(5.0);
    EXPECT_EQ(0, FlyingCount());
    EXPECT_EQ(16, Count());
    // The log holds one such line more than there are bounces, 17 in all, hence the subtraction.
    EXPECT_EQ(16, session.Logs().Count("Counter shows", engine::LogLevel::Info) - 1);
    // The trampoline stays where it is once the game is won.
    const glm::vec3 at = Trampoline()->GetTransform()->Position();
    // Picks a target at least 300 units from where the trampoline stands, on either side of 900,
    // so a drag that still worked could not go unnoticed.
    DragTrampolineTo(at.x < 900 ? 1200.0f : 300.0f);
    EXPECT_NEAR(at.x, Trampoline()->GetTransform()->Position().x, 0.5f);
}

// Each value is a frame rate and gives a separate run of the whole game.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, TrampolineFrameRateTest, ::testing::Values(30, 120));

}  // namespace
