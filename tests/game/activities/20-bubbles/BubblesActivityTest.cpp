/*
 * Plays the bubble game in a full session and checks which bubbles rise, wait in the pool or are
 * gone after taps, touches and reaching the top. Each test calls Open before anything else, since
 * the helpers read the active page. Rising and Existing work their answer out from the numbered
 * scene objects, while the pool is read from the controller, so the two can be checked against
 * each other. The parameterised suite plays a whole game at two frame rates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "20-bubbles/BubbleController.h"
#include "20-bubbles/BubblesInteractableController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/application/CustomNavigationController.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/GameSession.h"
#include "library/utility/RandomGenerator.h"

using engine::GameObject;
using framework::EntryPointBase;
using game::BubbleController;
using testkit::GameSession;

namespace {

// The scene holds one bubble more than the twenty to pop.
constexpr int kBubblesInScene = 21;

class BubblesActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed, set before the activity opens, lets it draw from the same sequence of
        // random numbers on every run.
        library::RandomGenerator::Shared() = library::RandomGenerator(20);
        ASSERT_TRUE(session.WaitForMenu());
    }
    // Opens the activity the way the level selection does, with `target` bubbles to pop.
    void Open(int target = 20) {
        const auto* link = game::CustomNavigationController::GetPageByName("20");
        ASSERT_NE(nullptr, link);
        // The target travels as the argument of the navigation, so it must be given here and
        // cannot be changed by these helpers once the page is open.
        EntryPointBase::NavigationController()->NavitageTo(*link, target);
        ASSERT_TRUE(session.WaitForPage("20"));
    }
    // Gives nullptr while another kind of page is active. Count and Controller use the result
    // unchecked, so they may be called only after Open has succeeded.
    static game::MiniGameController* Page() {
        return dynamic_cast<game::MiniGameController*>(
            EntryPointBase::NavigationController()->ActivPage());
    }
    static int Count() { return Page()->Counter()->Count(); }
    static game::BubblesInteractableController* Controller() {
        return dynamic_cast<game::BubblesInteractableController*>(Page()->InteractionController());
    }
    // A number whose bubble was removed or popped gives nullptr, which Existing and Rising rely on
    // to skip it.
    static BubbleController* Bubble(int number) {
        GameObject* object = GameObject::Find("Bubble_" + std::to_string(number));
        return object ? object->GetComponent<BubbleController>() : nullptr;
    }
    // The list is in order of bubble number, not of height, so front() is the rising bubble with
    // the smallest number.
    static std::vector<BubbleController*> Rising() {
        std::vector<BubbleController*> rising;
        for (int number = 1; number <= kBubblesInScene; ++number) {
            BubbleController* bubble = Bubble(number);
            if (bubble && bubble->IsRising()) rising.push_back(bubble);
        }
        return rising;
    }
    static int Existing() {
        int existing = 0;
        // The comparison adds 1 for a bubble that is found and 0 for one that is not.
        for (int number = 1; number <= kBubblesInScene; ++number)
            existing += Bubble(number) != nullptr;
        return existing;
    }
    static int Plays(const std::string& clip) {
        int plays = 0;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            // Only play events of exactly this clip path add 1; other events recorded for the same
            // clip add nothing.
            plays += record.event == engine::AudioEvent::Play && record.clip == clip;
        }
        return plays;
    }
    // The finger taps the lowest rising bubble, far from the top; nullptr when none rises.
    BubbleController* TapARisingBubble() {
        std::vector<BubbleController*> rising = Rising();
        if (rising.empty()) return nullptr;
        // Upward is positive y, so the smallest y is the lowest bubble. The list must not be empty
        // here, since the iterator would then point at no element.
        BubbleController* bubble = *std::min_element(
            rising.begin(), rising.end(), [](BubbleController* a, BubbleController* b) {
                return a->GetTransform()->Position().y < b->GetTransform()->Position().y;
            });
        // The returned pointer is good only until the popped bubble is destroyed a moment later,
        // so a caller that lets time run must hold it in an engine::Ref.
        session.TapAt(glm::vec2(bubble->GetTransform()->Position()));
        return bubble;
    }

    GameSession session;
};

TEST_F(BubblesActivityTest, TheSurplusGoesAtTheStartAndFiveOfTheRestRise) {
    ASSERT_NO_FATAL_FAILURE(Open());
    session.Engine().Frames(2);
    EXPECT_EQ(nullptr, Bubble(kBubblesInScene)) << "the bubble after the twentieth is removed";
    EXPECT_EQ(20, Existing());
    // Five rising and fifteen in the pool make up the twenty that exist, so no bubble is in both
    // places or in neither.
    EXPECT_EQ(5u, Rising().size());
    EXPECT_EQ(15u, Controller()->Pool().size());
    for (const auto& pooled : Controller()->Pool()) {
        ASSERT_TRUE(pooled);
        EXPECT_FALSE(pooled->GetComponent<engine::Image>()->IsEnabled()) << "pooled bubbles hide";
        // A waiting bubble is taken out of the physics as well as out of sight: its body is static
        // and its collider is off, so it neither drifts nor pushes the rising ones.
        EXPECT_EQ(engine::RigidbodyType2D::Static,
                  pooled->GetComponent<engine::Rigidbody2D>()->BodyType());
        EXPECT_FALSE(pooled->GetComponent<engine::CircleCollider2D>()->IsEnabled());
    }
    // The count trails a pop, so a removal wrongly taken for a pop might show only later; the
    // second of waiting gives it time to.
    session.Engine().Seconds(1.0);
    EXPECT_EQ(0, Count()) << "the removed bubble is never counted";
}

TEST_F(BubblesActivityTest, RisingBubblesGoUpAtTheFixedStepWhatever) {
    ASSERT_NO_FATAL_FAILURE(Open());
    BubbleController* bubble = Rising().front();
    const float start = bubble->GetTransform()->Position().y;
    session.Engine().Seconds(1.0);
    const float after = bubble->GetTransform()->Position().y;
    // At 60 units per second gained each second, a bubble starting from rest climbs about 30 units
    // in this second, so 10 leaves a wide margin.
    EXPECT_GT(after, start + 10.0f) << "a rising bubble floats up by itself";
    for (const auto& pooled : Controller()->Pool()) {
        EXPECT_FALSE(pooled->IsRising());
    }
}

TEST_F(BubblesActivityTest, APopCountsAMomentLaterAndReleasesTheNextBubbleAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Open());
    session.Engine().Seconds(1.0);
    BubbleController* popped = TapARisingBubble();
    ASSERT_NE(nullptr, popped);
    // The reference is made while the bubble still exists; it turns false once the bubble is
    // destroyed, where a plain pointer would tell nothing.
    engine::Ref<BubbleController> poppedRef(popped);
    EXPECT_EQ(1, Plays("Sounds/Effects/pop"));
    EXPECT_EQ(0, Count()) << "the count waits for the popped picture";
    ASSERT_TRUE(poppedRef);
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Activities/20-bubbles/bubble_popped"),
              popped->GetComponent<engine::Image>()->sprite);
    // The pool goes from 15 to 14 and the rising ones stay at 5, one popped and one released,
    // without waiting for the count.
    EXPECT_EQ(14u, Controller()->Pool().size()) << "another bubble left the pool with the tap";
    EXPECT_EQ(5u, Rising().size());
    // The extra 0.05 seconds carries the check past the frame in which the delay runs out.
    session.Engine().Seconds(BubbleController::DELAY + 0.05);
    EXPECT_FALSE(poppedRef) << "the popped bubble is gone";
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
}

TEST_F(BubblesActivityTest, ABubbleThatFloatsAwayRisesAgainLaterWithoutACount) {
    ASSERT_NO_FATAL_FAILURE(Open());
    engine::Ref<BubbleController> first(Rising().front());
    int goneTimes = 0;
    first->Gone.Subscribe([&](BubbleController*) { ++goneTimes; });
    // The highest the bubble was seen while still rising, frame by frame.
    float highest = 0.0f;
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] {
            // Heights are taken only until the bubble is gone, because afterwards its position is
            // that of its place in the pool or of a new rise.
            if (goneTimes == 0) highest = std::max(highest, first->GetTransform()->Position().y);
            return goneTimes == 1;
        },
        15.0));
    const float top = static_cast<float>(engine::Screen::Height()) + 1.1f;
    // It is looked at before each physics step, so it may be seen one step's travel above.
    EXPECT_LE(highest, top + 10.0f) << "it was still rising above the top";
    // Together the two limits allow a window of 40 units around the top: on a screen 1080 high,
    // top is 1081.1 and the last height must lie between 1051.1 and 1091.1.
    EXPECT_GT(highest, top - 30.0f) << "it went before it reached the top";
    session.Engine().Frames(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(5u, Rising().size()) << "another bubble took its place at once";
    EXPECT_EQ(0, Count());
    // The bubble that takes the free place may be this very one, and then it is rising again and
    // the checks for a waiting bubble do not apply.
    if (!first->IsRising()) {
        EXPECT_LT(first->GetTransform()->Position().y, 0.0f) << "back at its place in the pool";
        EXPECT_FALSE(first->GetComponent<engine::Image>()->IsEnabled());
        // The speed gained on the way up must be gone, or the next rise would start with it.
        EXPECT_EQ(glm::vec2(0.0f), first->GetComponent<engine::Rigidbody2D>()->Velocity());
    }
    // Nothing is tapped in this test, so places come free only as other bubbles float away, and
    // this one may have to wait through many of them.
    ASSERT_TRUE(session.Engine().RunUntil([&] { return first->IsRising(); }, 120.0))
        << "a bubble that floated away comes back in a later round";
    EXPECT_EQ(0, Count());
}

TEST_F(BubblesActivityTest, TouchingBubblesStopAndPushEachOtherApart) {
    ASSERT_NO_FATAL_FAILURE(Open());
    std::vector<BubbleController*> rising = Rising();
    ASSERT_GE(rising.size(), 2u);
    // References are used instead of the plain pointers because frames run below, and the test
    // must notice if either bubble is destroyed.
    engine::Ref<BubbleController> left(rising[0]);
    engine::Ref<BubbleController> right(rising[1]);
    auto* leftBody = left->GetComponent<engine::Rigidbody2D>();
    auto* rightBody = right->GetComponent<engine::Rigidbody2D>();
    // Side by side in the middle of the screen, a little into each other, both rising fast.
    const glm::vec3 middle{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f, 0};
    const float diameter = left->GetComponent<engine::CircleCollider2D>()->radius * 2;
    // Each centre lies half a diameter less 4 units from the middle, so the bubbles overlap by 8:
    // with a diameter of 200 the centres are 192 apart.
    left->GetTransform()->SetPosition(middle - glm::vec3(diameter / 2 - 4, 0, 0));
    right->GetTransform()->SetPosition(middle + glm::vec3(diameter / 2 - 4, 0, 0));
    // Equal upward speeds and no sideways speed mean that the sideways motion checked below has to
    // come from the touch itself.
    leftBody->SetVelocity({0, 300});
    rightBody->SetVelocity({0, 300});
    session.Engine().Frames(3);
    ASSERT_TRUE(left && right);
    // From 300 the upward speed must fall below 50 within three frames; the limit is not 0 because
    // the bubble may already be gathering speed again.
    EXPECT_LT(leftBody->Velocity().y, 50.0f) << "the touch stopped the rise";
    EXPECT_LT(rightBody->Velocity().y, 50.0f);
    EXPECT_LT(leftBody->Velocity().x, 0.0f) << "the left bubble is pushed to the left";
    EXPECT_GT(rightBody->Velocity().x, 0.0f) << "the right bubble is pushed to the right";
    session.Engine().Seconds(0.5);
    // The centres started 8 units closer than one diameter, so a distance above the diameter means
    // the overlap is fully undone.
    EXPECT_GT(right->GetTransform()->Position().x - left->GetTransform()->Position().x, diameter)
        << "they parted";
}

TEST_F(BubblesActivityTest, OnTheFirstPlayTheHandPointsAtARisingBubbleWithinReach) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* tutorial = Page()->GetComponent<game::AnimationPlayer>();
    ASSERT_NE(nullptr, tutorial);
    // The hand does not have to be there as soon as the page is, so the test polls for it for up
    // to two seconds.
    ASSERT_TRUE(session.Engine().RunUntil([&] { return tutorial->Hand() != nullptr; }, 2.0));
    engine::Transform* marker = tutorial->Hand()->GetTransform()->Parent();
    ASSERT_NE(nullptr, marker);
    EXPECT_EQ("ReachableBubble", marker->GetGameObject()->Name());
    // The chain is read upwards from the hand: its parent is the marker, and the marker's parent
    // is the bubble that carries it along.
    auto* bubble = marker->Parent()->GetGameObject()->GetComponent<BubbleController>();
    ASSERT_NE(nullptr, bubble);
    EXPECT_TRUE(bubble->IsRising()) << "the hand is on a bubble that can be popped";
}

TEST_F(BubblesActivityTest, WithFewerToPopTheSpareBubblesGoAndTheLastOnesRiseAlone) {
    ASSERT_NO_FATAL_FAILURE(Open(7));
    session.Engine().Frames(2);
    // Of the 21 bubbles in the scene, numbers 8 to 21 go and seven remain: five rising and two in
    // the pool.
    EXPECT_EQ(7, Existing());
    for (int number = 8; number <= kBubblesInScene; ++number) EXPECT_EQ(nullptr, Bubble(number));
    EXPECT_EQ(5u, Rising().size());
    session.Engine().Seconds(1.0);
    for (int pop = 1; pop <= 3; ++pop) {
        ASSERT_NE(nullptr, TapARisingBubble()) << "pop " << pop;
        // A pop is counted only after BubbleController::DELAY, so without this wait the third one
        // would be missing from the count below.
        session.Engine().Seconds(0.3);
    }
    EXPECT_EQ(3, Count());
    EXPECT_TRUE(Controller()->Pool().empty());
    // The first two pops were refilled from the pool and the third was not, so 7 - 3 = 4 are left
    // and all of them rise.
    EXPECT_EQ(4u, Rising().size()) << "the pool is empty, so fewer bubbles rise";
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] {
            // The tap may find no rising bubble while the last pop is waiting to be counted; it
            // then does nothing, and the loop goes on until the count arrives.
            if (Count() < 7) TapARisingBubble();
            return Count() == 7;
        },
        30.0));
    ASSERT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("WinWindow"); }, 3.0));
}

// The same game at 30 and at 120 frames a second: the bubbles rise at the same pace and the
// twentieth pop wins with every number said once.
class BubblesFrameRateTest : public BubblesActivityTest,
                             public ::testing::WithParamInterface<int> {};

TEST_P(BubblesFrameRateTest, TwentyPopsWinWhateverTheFrameRate) {
    engine::Application::SetTargetFrameRate(GetParam());
    ASSERT_NO_FATAL_FAILURE(Open());
    // Checked after opening, because a rate changed on the way would make both parameters test the
    // same thing.
    ASSERT_EQ(GetParam(), engine::Application::TargetFrameRate()) << "nothing reset the rate";
    // A bubble on its own gathers 60 design units per second of upward speed every second
    // (design units are pixels on this screen).
    auto* body = Rising().front()->GetComponent<engine::Rigidbody2D>();
    const float speed = body->Velocity().y;
    session.Engine().Seconds(1.0);
    // The speed gained is compared, not the speed itself, so it does not matter how fast the
    // bubble was already going. Both frame rates must give 60 within 3.
    EXPECT_NEAR(60.0f, body->Velocity().y - speed, 3.0f);
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] {
            if (Count() < 20) TapARisingBubble();
            return Count() == 20;
        },
        120.0));
    EXPECT_EQ(20, Plays("Sounds/Effects/pop"));
    for (int number = 1; number <= 20; ++number) {
        // Exactly one play for each number shows that no count was skipped and none was announced
        // twice, even when pops follow closely.
        EXPECT_EQ(1, Plays("Sounds/Default/en_" + std::to_string(number))) << number;
    }
    ASSERT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("WinWindow"); }, 3.0));
    // One more second after the win would bring out a late count above twenty.
    session.Engine().Seconds(1.0);
    EXPECT_EQ(20, Count());
    // One more matching line than pops is expected in the log, so 21 lines give the 20 compared
    // here.
    EXPECT_EQ(20, session.Logs().Count("Counter shows", engine::LogLevel::Info) - 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, BubblesFrameRateTest, ::testing::Values(30, 120));

}  // namespace
