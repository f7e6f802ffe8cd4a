/*
 * Plays the fishing game with real taps and direct calls to the rod, checking how fish swim, how
 * one is caught and when it counts. A tap makes the rod's line turn and lengthen to the chosen
 * fish, which then hangs on the hook, rides back and drops into the boat. The tests follow that
 * path through the fish's parent, first the hook and then the container over the boat, and run the
 * engine between steps. Sixteen fish are present and fourteen catches win.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "14-fishes/Boat.h"
#include "14-fishes/FishController.h"
#include "14-fishes/Fishesinteractablecontroller.h"
#include "14-fishes/RodController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/scripting/ScriptedSession.h"
#include "gamekit/ActivityFixture.h"
#include "library/utility/RandomGenerator.h"

using engine::GameObject;
using game::FishController;

namespace {

// The base fixture is given the activity's number and controller type; the tests here use the
// controller without opening a page themselves.
class FishesActivityTest : public testkit::ActivityFixture<14, game::Fishesinteractablecontroller> {
protected:
    void SetUp() override {
        // Seeding comes before the base set-up, so that the fish set up there already draw from
        // the fixed sequence.
        library::RandomGenerator::Shared() = library::RandomGenerator(14);
        ActivityFixture::SetUp();
    }
    // The fish share one name; they are told apart by their place in the controller's list.
    static FishController* Fish(int number) {
        // This list keeps caught fish, so numbers stay valid through a test.
        // Controller()->Fishes() shrinks with each catch and cannot serve for numbering.
        const auto& fish = Controller()->interactablesObjects;
        // Numbers start at 1, so Fish(1) is entry 0. Zero, negative and too large numbers give
        // null.
        if (number < 1 || static_cast<size_t>(number) > fish.size()) return nullptr;
        return fish[static_cast<size_t>(number - 1)]->GetComponent<FishController>();
    }
    static game::RodController* Rod() { return Controller()->rodController.Get(); }
    static engine::RectTransform* Line() {
        return static_cast<engine::RectTransform*>(Rod()->GetTransform());
    }
    // An object that cannot be found counts as not shown, as does one whose parent is inactive.
    static bool Shown(const char* name) {
        GameObject* object = GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }
    static engine::Transform* Hook() { return GameObject::Find("Hook")->GetTransform(); }
    // A finger's tap on the middle of this very fish, where it swims now.
    bool TapFish(const FishController* fish) {
        glm::vec4 rect;
        if (!fish || !game::ScriptedSession::ScreenRect(fish->GetGameObject(), rect)) return false;
        // The rectangle is x, y, width and height, so x 100 and width 60 give a tap at 130. A true
        // result means only that a tap was made, not that this fish was chosen.
        session.TapAt({rect.x + rect.z / 2, rect.y + rect.w / 2});
        return true;
    }
    bool TapFish(int number) { return TapFish(Fish(number)); }
    // Waits until the line is back at rest and has let the fish go over the boat.
    bool WaitForTheLineAtRest(const FishController* fish) {
        engine::Transform* hold = GameObject::Find("FishesContainer")->GetTransform();
        // The change of parent marks the moment of release. The drop and the count come after it,
        // so callers run on a little longer.
        return session.Engine().RunUntil([&] { return fish->GetTransform()->Parent() == hold; },
                                         20.0);
    }
};

TEST_F(FishesActivityTest, FishSwimInTheirRowsWithinRangeFacingTheWayTheyGo) {
    for (int number = 1; number <= 16; ++number) ASSERT_NE(nullptr, Fish(number)) << number;
    int turnsSeen = 0;
    for (int number : {1, 6, 11, 16}) {
        engine::Transform* fish = Fish(number)->GetTransform();
        const float rowY = fish->LocalPosition().y;
        float lastX = fish->LocalPosition().x;
        float lastScale = fish->LocalScale().x;
        // At sixty frames a second 600 frames are ten seconds. The four fish are watched one after
        // another, not together.
        for (int step = 0; step < 600; ++step) {
            session.Engine().Frames(1);
            const glm::vec3 at = fish->LocalPosition();
            ASSERT_LE(std::abs(at.x), FishController::X_MAX) << "Fish_" << number;
            ASSERT_FLOAT_EQ(rowY, at.y) << "Fish_" << number;
            // A fish that has not moved since the last frame has no direction to compare with, so
            // its facing is checked only after a move.
            if (at.x != lastX) {
                EXPECT_EQ(at.x > lastX ? 1.0f : -1.0f, fish->LocalScale().x)
                    << "Fish_" << number << " looks away from where it swims";
                EXPECT_EQ(glm::vec3(fish->LocalScale().x, 1, 1), fish->LocalScale());
            }
            turnsSeen += fish->LocalScale().x != lastScale;
            lastScale = fish->LocalScale().x;
            lastX = at.x;
        }
    }
    // Without a turn the facing checks would have covered one direction only.
    EXPECT_GT(turnsSeen, 0) << "no fish turned round in ten seconds";
}

TEST_F(FishesActivityTest, ACaughtFishCountsOnlyOnceItHasDroppedIntoTheBoat) {
    FishController* fish = Fish(5);
    ASSERT_TRUE(TapFish(5));
    EXPECT_FALSE(fish->IsSwimming());
    EXPECT_EQ(fish, Rod()->TargetFish());
    EXPECT_TRUE(Shown("CatMouth"));
    EXPECT_TRUE(Shown("CatEyelids"));
    // While the line is out no other fish may be chosen; the same loop near the end checks that
    // they are released again.
    for (int other = 1; other <= 16; ++other) {
        if (other != 5) {
            EXPECT_FALSE(Fish(other)->CanChoose()) << "Fish_" << other;
        }
    }
    EXPECT_EQ(1, Plays("Sounds/Effects/reel_out"));
    session.Engine().Seconds(0.2);
    EXPECT_EQ(1, Plays("Sounds/Effects/bait_in"));
    // The chosen fish waits where it stopped until the hook reaches it.
    const glm::vec3 stoppedAt = fish->GetTransform()->Position();
    ASSERT_TRUE(
        session.Engine().RunUntil([&] { return fish->GetTransform()->Parent() == Hook(); }, 10.0));
    // The hook takes the fish close to where it stopped, so it may shift by less than 100 units on
    // changing parent.
    EXPECT_LT(glm::length(glm::vec2(fish->GetTransform()->Position() - stoppedAt)), 100.0f);
    EXPECT_GT(Line()->Size().y, Rod()->DefaultSize().y);
    EXPECT_EQ(0, Count());
    ASSERT_TRUE(WaitForTheLineAtRest(fish));
    EXPECT_EQ(1, Plays("Sounds/Effects/reel_in"));
    EXPECT_EQ(Rod()->DefaultSize(), Line()->Size());
    EXPECT_NEAR(0.0f, Line()->LocalEulerAngles().z, 0.01f);
    EXPECT_EQ(GameObject::Find("FishesContainer")->GetTransform(), fish->GetTransform()->Parent());
    // The drop takes a fifth of a second; the fish counts at its end, out of sight.
    session.Engine().Seconds(0.1);
    // Halfway through the 0.2 second drop nothing counts yet. The next wait brings the time to
    // 0.3, past the end.
    EXPECT_EQ(0, Count());
    EXPECT_TRUE(fish->GetGameObject()->ActiveSelf());
    session.Engine().Seconds(0.2);
    EXPECT_EQ(1, Count());
    EXPECT_FALSE(fish->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(game::Boat::FALL_TO_Y, fish->GetTransform()->LocalPosition().y, 0.01f);
    EXPECT_FALSE(Shown("CatMouth"));
    EXPECT_FALSE(Shown("CatEyelids"));
    EXPECT_EQ(15u, Controller()->Fishes().size());
    for (int other = 1; other <= 16; ++other) {
        if (other != 5) {
            EXPECT_TRUE(Fish(other)->CanChoose()) << "Fish_" << other;
        }
    }
    // Two more seconds show that the finished catch is not counted again.
    session.Engine().Seconds(2.0);
    EXPECT_EQ(1, Count());
}

TEST_F(FishesActivityTest, TapsOnOtherFishDuringACatchAreIgnoredAndTheFourteenthFishWins) {
    ASSERT_TRUE(TapFish(1));
    session.Engine().Seconds(0.5);
    // Another fish, and the chosen one again, while the line is out: nothing changes.
    ASSERT_TRUE(TapFish(2));
    ASSERT_TRUE(TapFish(1));
    EXPECT_TRUE(Fish(2)->IsSwimming());
    EXPECT_EQ(Fish(1), Rod()->TargetFish());
    ASSERT_TRUE(WaitForTheLineAtRest(Fish(1)));
    session.Engine().Seconds(0.5);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays("Sounds/Effects/reel_out"));
    // Fish swim over each other, so a tap may choose the one in front: either way one is caught.
    for (int number = 2; number <= 14; ++number) {
        // Guards the front() below, which must not be called on an empty list.
        ASSERT_FALSE(Controller()->Fishes().empty());
        const FishController* next = Controller()->Fishes().front().Get();
        ASSERT_TRUE(TapFish(next)) << number;
        // The rest of the round follows the fish the rod really took, which may differ from the
        // one aimed at.
        const FishController* caught = Rod()->TargetFish();
        ASSERT_NE(nullptr, caught);
        ASSERT_FALSE(caught->IsSwimming());
        ASSERT_TRUE(WaitForTheLineAtRest(caught)) << number;
        session.Engine().Seconds(0.5);
        // Fish 1 was the first catch, so after round `number` the count equals `number`, ending at
        // 14.
        ASSERT_EQ(number, Count());
    }
    ASSERT_TRUE(session.Engine().RunUntil([] { return Shown("WinWindow"); }, 5.0));
    EXPECT_EQ(1, Plays("Sounds/Effects/win"));
    EXPECT_TRUE(Fish(15)->GetGameObject()->ActiveSelf());
}

TEST_F(FishesActivityTest, TheLineTurnsStraightTowardsTheChosenFish) {
    for (int number : {1, 4, 7, 10, 13, 16}) {
        FishController* fish = Fish(number);
        // The rod is called directly with an empty callback and no frame runs, so the line must
        // have turned within the call itself.
        Rod()->CatchFish(fish, {});
        const glm::vec2 towardsFish =
            glm::normalize(glm::vec2(fish->GetTransform()->Position() - Line()->Position()));
        // The line hangs down from its pivot, so its direction is the opposite of Up. For unit
        // vectors a dot product of 1 means parallel; the tolerance of 0.0001 allows about 0.8
        // degrees.
        const glm::vec2 lineDown = glm::normalize(-glm::vec2(Line()->Up()));
        EXPECT_NEAR(1.0f, glm::dot(towardsFish, lineDown), 1e-4f)
            << "Fish_" << number << " lies off the line";
    }
}

TEST_F(FishesActivityTest, CatchingNoFishIsReportedAndLeavesTheRodAtRest) {
    Rod()->CatchFish(nullptr, {});
    EXPECT_EQ(1, session.Logs().Count("RodController: invalid value of the input fish!",
                                      engine::LogLevel::Error));
    // A second is long enough for a wrongly started catch to show as a longer line or a reel
    // sound.
    session.Engine().Seconds(1.0);
    EXPECT_EQ(Rod()->DefaultSize(), Line()->Size());
    EXPECT_EQ(0, Plays("Sounds/Effects/reel_out"));
    // The fish can still be caught.
    ASSERT_TRUE(TapFish(3));
    EXPECT_EQ(Fish(3), Rod()->TargetFish());
}

}  // namespace
