/*
 * Plays activity 12, where chickens idle in a yard and are dragged one by one into a coop, and
 * checks their animation, their places, the glide home after a miss and the touches switched off
 * meanwhile. Cage and DropOnGrass make the two kinds of drag, and PositionOf, FreePlaces and the
 * count show what came of them. The coop's places are drawn from a shared random generator, which
 * is seeded before the activity is set up so that runs repeat. A drag takes game time itself, and
 * several tests use this to let a glide end during another chicken's drag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "12-chickens/ChickenController.h"
#include "12-chickens/ChickenViewer.h"
#include "12-chickens/ChickensInteractableController.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/scripting/Finger.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/ActivityFixture.h"
#include "library/effects/SpriteAnimator.h"
#include "library/utility/RandomGenerator.h"

using engine::GameObject;

namespace {

constexpr int kChickens = 12;
const std::string kCluck = "Sounds/Effects/chicken_cage";
// Grass at the right of the yard, clear of every chicken and of the coop (1920 x 1080).
const glm::vec2 kGrass{1760, 240};

// "Chicken_" and 1 make "Chicken_1".
std::string Numbered(const std::string& name, int number) {
    std::string numbered = name;
    numbered += std::to_string(number);
    return numbered;
}

// The chicken yard of activity 12, played by the test's finger. Chicken_N are the chickens,
// Cage the coop they are dragged into.
class ChickensActivityTest
    : public testkit::ActivityFixture<12, game::ChickensInteractableController> {
protected:
    void SetUp() override {
        // Has to come before the base set-up, so that whatever the activity draws while it opens,
        // such as the idle delays, comes from this seed.
        library::RandomGenerator::Shared() = library::RandomGenerator(12);
        ActivityFixture::SetUp();
    }
    static GameObject* ChickenObject(int number) {
        return GameObject::Find(Numbered("Chicken_", number));
    }
    // Null when the chicken is not found. The helpers and tests below use the result directly, so
    // the number must be one from 1 to 12.
    static game::ChickenController* Chicken(int number) {
        GameObject* object = ChickenObject(number);
        return object ? object->GetComponent<game::ChickenController>() : nullptr;
    }
    static glm::vec3 PositionOf(int number) {
        return Chicken(number)->CachedTransform()->Position();
    }
    // The tests compare this pointer with defaultSprite, so "still" means showing that very sprite
    // object, not a similar picture.
    static std::shared_ptr<engine::Sprite> Shown(int number) {
        return ChickenObject(number)->GetComponent<engine::Image>()->sprite;
    }
    // Asserts that the drag could be made, not that the chicken landed. Tests where it must stay
    // out of the coop use this helper too.
    void Cage(int number) {
        ASSERT_TRUE(session.Drag(Numbered("Chicken_", number), "Cage")) << "Chicken_" << number;
    }
    // Lets the chicken go on the grass, clear of the coop.
    void DropOnGrass(int number) {
        const auto centre = game::Finger::CentreOf(Numbered("Chicken_", number));
        ASSERT_TRUE(centre) << "Chicken_" << number << " is not on screen";
        // Returns without waiting for the glide home, so the caller can look at the chicken on its
        // way.
        session.DragAt(*centre, kGrass);
    }
    // The world positions of the free places in the coop.
    static std::vector<glm::vec3> FreePlaces() {
        std::vector<glm::vec3> places;
        // The controller's list holds free places only and shrinks with each landing. To know
        // where a chicken may land, read it before the drag.
        for (const auto& place : Controller()->chickenPoints) places.push_back(place->Position());
        return places;
    }
};

TEST_F(ChickensActivityTest, EveryChickenStartsItsIdleLoopAtItsOwnMomentWithinThreeSeconds) {
    std::set<float> delays;
    for (int number = 1; number <= kChickens; ++number) {
        const float delay = Chicken(number)->StartDelay();
        EXPECT_GE(delay, 0.01f) << "Chicken_" << number;
        EXPECT_LE(delay, 2.99f) << "Chicken_" << number;
        delays.insert(delay);
    }
    // Twelve random delays may contain a repeat, so the test asks for more than six different ones
    // instead of twelve.
    EXPECT_GT(delays.size(), 6u) << "the chickens do not move in step";

    // Each chicken's still picture goes at its moment, and comes and goes again and again:
    // the animation starts over when a run ends.
    std::vector<int> movesStarted(kChickens + 1, 0);
    // One longer than the number of chickens, so that a chicken's number is its index; entry 0 is
    // not used.
    std::vector<bool> wasStill(kChickens + 1, true);
    std::vector<double> firstMove(kChickens + 1, -1.0);
    const double start = engine::Time::TimeSinceStart();
    while (engine::Time::TimeSinceStart() - start < 8.0) {
        // Single frames, so that a short return to the still picture between two runs is not
        // stepped over.
        session.Engine().Frames(1);
        for (int number = 1; number <= kChickens; ++number) {
            const bool still = Shown(number) == Chicken(number)->defaultSprite;
            // Counts the change from still to moving, not the moving frames, so one run of the
            // animation adds one.
            if (wasStill[number] && !still) {
                ++movesStarted[number];
                if (firstMove[number] < 0)
                    firstMove[number] = engine::Time::TimeSinceStart() - start;
            }
            wasStill[number] = still;
        }
    }
    for (int number = 1; number <= kChickens; ++number) {
        // A chicken that does not move at all keeps -1 and passes this check; the number of runs
        // below is what catches it.
        EXPECT_LT(firstMove[number], 3.0) << "Chicken_" << number << " first moves late";
        // Even a chicken that starts at 2.99 seconds has about five seconds left of the eight for
        // its six runs.
        EXPECT_GE(movesStarted[number], 6) << "Chicken_" << number << " stops after a run";
    }
}

TEST_F(ChickensActivityTest, ADraggedChickenStandsStillFollowsTheFingerAndStaysStillAfterwards) {
    // Past the longest start delay of 2.99 seconds, so the chicken's idle loop has begun before it
    // is picked up.
    session.Engine().Seconds(3.0);
    ASSERT_TRUE(session.Press("Chicken_4"));
    session.MoveToPoint({700, 300});
    // Held long enough for an idle loop that went on running to show a moving picture.
    session.Engine().Seconds(2.0);
    EXPECT_EQ(Chicken(4)->defaultSprite, Shown(4)) << "still while held";
    EXPECT_NEAR(700.0f, PositionOf(4).x, 0.5f);
    EXPECT_NEAR(300.0f, PositionOf(4).y, 0.5f);
    session.MoveToPoint(kGrass);
    session.Release();
    session.Engine().Seconds(3.0);
    EXPECT_EQ(Chicken(4)->defaultSprite, Shown(4)) << "the idle loop does not come back";
    // The three seconds after the release cover the glide, which must end on the start position
    // exactly, not just near it.
    EXPECT_EQ(Chicken(4)->StartPosition(), PositionOf(4));
}

TEST_F(ChickensActivityTest, EachChickenOnTheCageTakesAPlaceNoOtherHasAndTheTwelfthWins) {
    std::vector<glm::vec3> places = FreePlaces();
    ASSERT_EQ(12u, places.size());
    std::set<std::pair<float, float>> taken;
    for (int number = 1; number <= kChickens; ++number) {
        ASSERT_NO_FATAL_FAILURE(Cage(number));
        const glm::vec3 at = PositionOf(number);
        // The list still dates from before this drag, because the place taken is gone from the
        // controller's list afterwards. It is read again below for the next chicken.
        EXPECT_NE(places.end(), std::find(places.begin(), places.end(), at))
            << "Chicken_" << number << " sits at one of the free places";
        // The insert reports false for a position already in the set. Pairs are used because a set
        // needs an ordering, which glm vectors do not have.
        EXPECT_TRUE(taken.insert({at.x, at.y}).second) << "Chicken_" << number << " shares a place";
        places = FreePlaces();
        EXPECT_EQ(static_cast<size_t>(kChickens - number), places.size());
        EXPECT_TRUE(Chicken(number)->IsInCage());
        EXPECT_EQ(number, Count());
        EXPECT_EQ(number, Plays(kCluck));
    }
    EXPECT_TRUE(Controller()->Chickens().empty());
    EXPECT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("WinWindow"); }, 3.0));
}

TEST_F(ChickensActivityTest, PlacesAreChosenAtRandom) {
    // The places in the order chickens 1 to 12 take them, for one seed and then another.
    auto order = [this](uint32_t seed) {
        // Seeded again after the activity has opened and before the first drag, so the draws for
        // the places start from a known state.
        library::RandomGenerator::Shared() = library::RandomGenerator(seed);
        std::vector<std::pair<float, float>> taken;
        for (int number = 1; number <= kChickens; ++number) {
            // Called without the fatal-failure check, which returns without a value and so cannot
            // stand in a lambda that returns the list.
            Cage(number);
            taken.push_back({PositionOf(number).x, PositionOf(number).y});
        }
        return taken;
    };
    const auto first = order(1);
    // After the first round all chickens are caged and no place is free, so the activity is opened
    // anew for the second seed.
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    ASSERT_TRUE(session.OpenActivity(12));
    const auto second = order(2);
    EXPECT_NE(first, second);
}

TEST_F(ChickensActivityTest, ALetGoBesideTheCageGlidesHomeInAThirdOfASecondWithTouchesOff) {
    // Read before the drag, since this is the place the chicken has to come back to.
    const glm::vec3 home = PositionOf(2);
    ASSERT_NO_FATAL_FAILURE(DropOnGrass(2));
    EXPECT_FALSE(engine::EventSystem::IsEnabled()) << "nothing can be touched during the glide";
    EXPECT_TRUE(ChickenObject(2)->GetComponent<game::ChickenViewer>()->IsGliding());
    EXPECT_GT(glm::distance(home, PositionOf(2)), 100.0f) << "still on its way";
    // A drag to the coop while it glides moves nothing and counts nothing.
    const glm::vec3 third = PositionOf(3);
    // The finger comes down while touches are off, so the third chicken is not picked up. The drag
    // lasts long enough for the second one to get home meanwhile.
    ASSERT_NO_FATAL_FAILURE(Cage(3));
    EXPECT_EQ(third, PositionOf(3));
    EXPECT_EQ(home, PositionOf(2)) << "home after about a third of a second";
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    EXPECT_EQ(0, Count());
    EXPECT_EQ(0, Plays(kCluck));
    EXPECT_EQ(12u, Controller()->Chickens().size());
    // Touches work again.
    ASSERT_NO_FATAL_FAILURE(Cage(2));
    EXPECT_EQ(1, Count());
}

TEST_F(ChickensActivityTest, TheGlideTakesAboutAThirdOfASecondAndEndsExactlyHome) {
    const glm::vec3 home = PositionOf(5);
    ASSERT_NO_FATAL_FAILURE(DropOnGrass(5));
    // The glide takes about 0.33 seconds: at 0.2 it is still under way, and at 0.2 + 0.2 = 0.4 it
    // has ended and touches are back.
    session.Engine().Seconds(0.2);
    EXPECT_FALSE(engine::EventSystem::IsEnabled());
    EXPECT_GT(glm::distance(home, PositionOf(5)), 10.0f);
    session.Engine().Seconds(0.2);
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    EXPECT_EQ(home, PositionOf(5));
}

TEST_F(ChickensActivityTest, AChickenOnItsWayHomeIsNotPickedUpEvenWithTouchesOn) {
    // Two fingers let go of two chickens: the first glide to end switches touches on while
    // the other chicken is still on its way.
    const glm::vec3 home = PositionOf(4);
    Chicken(4)->CachedTransform()->SetPosition(glm::vec3(kGrass, 0.0f));
    // Started on the viewer directly with an empty callback, so touches stay on and the glide
    // itself is what must keep the chicken from being picked up.
    ChickenObject(4)->GetComponent<game::ChickenViewer>()->OnNeedToReturn(home, [] {});
    session.Engine().Frames(2);
    ASSERT_TRUE(engine::EventSystem::IsEnabled());
    ASSERT_NO_FATAL_FAILURE(Cage(4));
    EXPECT_EQ(home, PositionOf(4)) << "it went on home";
    EXPECT_FALSE(Chicken(4)->IsInCage());
    EXPECT_EQ(0, Count());
}

TEST_F(ChickensActivityTest, AChickenInTheCageIgnoresDragsAndNeverCountsAgain) {
    ASSERT_NO_FATAL_FAILURE(Cage(1));
    const glm::vec3 place = PositionOf(1);
    ASSERT_EQ(1, Count());
    // The drag starts from the chicken's place in the coop, so it would carry the chicken off if a
    // caged one could still be dragged.
    ASSERT_NO_FATAL_FAILURE(DropOnGrass(1));
    session.Engine().Seconds(0.5);
    EXPECT_EQ(place, PositionOf(1)) << "it stays on its shelf";
    EXPECT_TRUE(engine::EventSystem::IsEnabled()) << "no glide switched the touches off";
    ASSERT_NO_FATAL_FAILURE(Cage(1));
    ASSERT_TRUE(session.Drag("Chicken_1", "Chicken_6"));
    EXPECT_EQ(place, PositionOf(1));
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays(kCluck));
    EXPECT_EQ(11u, FreePlaces().size()) << "no second place is taken";
}

TEST_F(ChickensActivityTest, WithNoFreePlaceLeftAChickenOnTheCageGlidesBack) {
    // Leaves a single place, which the first chicken takes, so the second finds none although the
    // coop is far from having twelve.
    Controller()->chickenPoints.resize(1);
    ASSERT_NO_FATAL_FAILURE(Cage(1));
    ASSERT_EQ(1, Count());
    const glm::vec3 home = PositionOf(2);
    ASSERT_NO_FATAL_FAILURE(Cage(2));
    EXPECT_EQ(1, session.Logs().Count("no free place is left", engine::LogLevel::Warning));
    // Longer than the glide of about a third of a second, so the chicken is home and touches are
    // on again.
    session.Engine().Seconds(0.5);
    EXPECT_EQ(home, PositionOf(2));
    EXPECT_FALSE(Chicken(2)->IsInCage());
    EXPECT_EQ(1, Count());
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
}

TEST_F(ChickensActivityTest, AChickenWithoutItsSoundStillLandsAndCounts) {
    // Takes away the landing sound of this one chicken; landing and counting must not depend on
    // it.
    Chicken(3)->birdPlace = {};
    ASSERT_NO_FATAL_FAILURE(Cage(3));
    EXPECT_TRUE(Chicken(3)->IsInCage());
    EXPECT_EQ(1, Count());
    EXPECT_EQ(0, Plays(kCluck));
}

TEST_F(ChickensActivityTest, BackDuringAGlideLeavesTheMenuTakingTouches) {
    ASSERT_NO_FATAL_FAILURE(DropOnGrass(2));
    // Makes sure the glide is still under way. Otherwise touches would be on already and leaving
    // the page would prove nothing.
    ASSERT_FALSE(engine::EventSystem::IsEnabled());
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    session.Engine().Seconds(1.0);
    // A real tap that opens the next page shows that the menu takes touches, beyond what the
    // switch says.
    ASSERT_TRUE(session.Tap("PlayButton"));
    EXPECT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("LevelSelection"); }, 2.0));
}

TEST_F(ChickensActivityTest, BackWhileAChickenIsHeldLeavesNothingCountedAndTouchesOn) {
    ASSERT_TRUE(session.Press("Chicken_3"));
    session.MoveToPoint(*game::Finger::CentreOf("Cage"));
    // Back comes before the release, while the chicken hangs over the coop, so letting go must no
    // longer count as a landing.
    session.PressBack();
    session.Release();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    EXPECT_EQ(0, Plays(kCluck));
    EXPECT_EQ(0, session.Logs().Count("Counter shows 1"));
}

TEST_F(ChickensActivityTest, TheFirstPlayHandDragsTheFirstChickenAndADragHidesIt) {
    auto* tutorial = Page()->GetComponent<game::AnimationPlayer>();
    ASSERT_NE(nullptr, tutorial);
    // The hand may not exist yet when the page opens, so the condition tests the pointer before
    // asking whether it is active.
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return tutorial->Hand() && tutorial->Hand()->GetGameObject()->ActiveSelf(); }, 2.0));
    EXPECT_EQ(ChickenObject(1)->GetTransform(),
              tutorial->Hand()->GetGameObject()->GetTransform()->Parent());
    // The hand may carry any pose of the idle animation, so its picture is looked for among all of
    // them.
    const auto& poses = ChickenObject(1)->GetComponent<library::SpriteAnimator>()->animationSprites;
    EXPECT_NE(poses.end(),
              std::find(poses.begin(), poses.end(), tutorial->Hand()->DraggableImage->sprite))
        << "it carries a picture of the chicken";
    ASSERT_TRUE(session.Press("Chicken_2"));
    session.MoveToPoint({800, 300});
    // Checked before the release, because the hand has to go as soon as the child drags, not when
    // the drag ends.
    EXPECT_FALSE(tutorial->Hand()->GetGameObject()->ActiveSelf());
    session.Release();
}

}  // namespace
