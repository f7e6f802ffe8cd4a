/*
 * Plays the egg catching game from the menu to the win window and checks its timing, scoring,
 * sounds and scene tree. The fixture seeds the shared random generator, waits for the menu and
 * opens page 13 through the navigation controller. Its helpers then look up the page, basket and
 * eggs afresh on each call, so they need the activity to be open. Tests let the engine run for
 * seconds or frames while a finger drags the basket. Lays, catches and cracks are counted from the
 * audio system's record, which grows through a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "13-eggs/BasketController.h"
#include "13-eggs/CkickenController.h"
#include "13-eggs/EggController.h"
#include "13-eggs/EggPointController.h"
#include "13-eggs/EggViewer.h"
#include "13-eggs/EggsInteractableController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/activity/MiniGameController.h"
#include "game/application/ApplicationRoot.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/OptionsProvider.h"
#include "game/application/SceneKit.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/GameSession.h"
#include "library/scene/ColliderTrigger2D.h"
#include "library/utility/RandomGenerator.h"

using engine::GameObject;
using framework::EntryPointBase;
using game::EggController;
using testkit::GameSession;

namespace {

// Free slots at the start and also the number of catches that wins, so the fifth catch, for
// example, must leave 13 - 5 = 8 free.
constexpr int kSlots = 13;
// These must match the recorded clip names exactly. With a misspelt name Plays returns 0, which a
// check for silence cannot tell from a sound that was never played.
const std::string kCrack = "Sounds/Effects/egg_crack";
const std::string kCatch = "Sounds/Effects/egg_catch";
const std::string kLay = "Sounds/Effects/egg_lay";

// "Slot_" and 1 make "Slot_1".
std::string Numbered(const std::string& name, int number) {
    std::string numbered = name;
    numbered += std::to_string(number);
    return numbered;
}

class EggsActivityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes whatever draws from the shared generator repeat from run to run. It
        // is set before the first wait, so nothing the session runs from here on draws from an
        // unseeded generator.
        library::RandomGenerator::Shared() = library::RandomGenerator(13);
        // A fatal failure here makes gtest skip the test body, so no test starts without the menu.
        ASSERT_TRUE(session.WaitForMenu());
    }
    // Opens the activity the way the level selection does; `tutorialShowed` as on a later play.
    void Open(bool tutorialShowed = false) {
        // The option has to be set before navigating. Passing false leaves the option as it is; it
        // does not clear it.
        if (tutorialShowed) game::ApplicationRoot::AppOptions()->SetActTutorialShowed(13, true);
        const auto* link = game::CustomNavigationController::GetPageByName("13");
        // A fatal assertion in a helper only returns from that helper, which is why the tests wrap
        // Open in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(nullptr, link);
        EntryPointBase::NavigationController()->NavitageTo(*link, 13);
        ASSERT_TRUE(session.WaitForPage("13"));
    }
    // Gives null while the active page is not a mini game. Count, Controller and Eggs use the
    // result without checking it, so call them only once the activity is open.
    static game::MiniGameController* Page() {
        return dynamic_cast<game::MiniGameController*>(
            EntryPointBase::NavigationController()->ActivPage());
    }
    static int Count() { return Page()->Counter()->Count(); }
    static game::EggsInteractableController* Controller() {
        return Page()->GetComponent<game::EggsInteractableController>();
    }
    static game::BasketController* Basket() {
        return GameObject::Find("Basket")->GetComponent<game::BasketController>();
    }
    // Holds more than the falling eggs: caught ones sit in slots below the page and broken ones
    // remain until they are destroyed. After thirteen catches and no miss the list therefore has
    // thirteen entries.
    static std::vector<EggController*> Eggs() {
        return Page()->GetGameObject()->GetComponentsInChildren<EggController>(true);
    }
    // Returns the first falling egg in list order as a plain pointer. A test that must notice the
    // egg's destruction wraps it in an engine::Ref, which turns false when that happens.
    static EggController* FallingEgg() {
        for (EggController* egg : Eggs()) {
            if (egg->IsFalling()) return egg;
        }
        return nullptr;
    }
    // Sums over the whole record, so the result is a running total. A test that plays twice has to
    // compare with the total taken before the second play.
    static int Plays(const std::string& clip) {
        int plays = 0;
        for (const auto& record : engine::AudioSystem::Current()->Record()) {
            // The comparison adds 1 for a matching play event and 0 for anything else, such as
            // another kind of event on the same clip.
            plays += record.event == engine::AudioEvent::Play && record.clip == clip;
        }
        return plays;
    }
    // Uses the world position as screen pixels and drops z. This holds because design units are
    // pixels on the test screen.
    static glm::vec2 ScreenCentre(GameObject* object) {
        return glm::vec2(object->GetTransform()->Position());
    }
    // Runs until an egg is falling; nullptr when none came within `seconds`.
    EggController* WaitForEgg(double seconds = 6.0) {
        // The result of the wait can be ignored: after a timeout the second lookup finds no
        // falling egg and returns null.
        session.Engine().RunUntil([] { return FallingEgg() != nullptr; }, seconds);
        return FallingEgg();
    }
    // A finger holds the basket and, every frame, moves it under the falling egg, until
    // `done` holds or `seconds` have passed; then it lets go.
    bool CatchUntil(const std::function<bool()>& done, double seconds) {
        game::Finger& finger = session.GetFinger();
        finger.Press(ScreenCentre(GameObject::Find("Basket")));
        const bool reached = session.Engine().RunUntil(
            [&] {
                // Between two eggs the finger stays pressed where it is, so the drag is never
                // interrupted and the basket waits under the last position.
                if (EggController* egg = FallingEgg()) {
                    // Only x follows the egg. Keeping the finger's own y makes the movement purely
                    // sideways.
                    finger.MoveTo({ScreenCentre(egg->GetGameObject()).x, finger.Position().y}, 0.0);
                }
                // The finger advances once per check, before `done` is asked, so a check always
                // sees the finger's latest step.
                finger.Step();
                return done();
            },
            seconds);
        finger.Release();
        // Letting go may need further steps. Frames are run until the finger is idle, so the next
        // gesture does not start on top of this one; `reached` was stored earlier and is not
        // affected by them.
        while (finger.Busy()) {
            finger.Step();
            session.Engine().Frames(1);
        }
        return reached;
    }
    // Drags the basket to the left edge, away from every hen, so the next egg falls past it.
    void MoveBasketAside() {
        const glm::vec2 basket = ScreenCentre(GameObject::Find("Basket"));
        session.DragAt(basket, {100.0f, basket.y});
    }
    // Looks at direct children only and ignores whether they are active, so the test can find the
    // broken picture first and check its state separately.
    static GameObject* Child(GameObject* parent, const std::string& name) {
        for (const auto& child : parent->Children()) {
            if (child->Name() == name) return child.get();
        }
        return nullptr;
    }

    // gtest builds a new fixture for each test, so every test gets its own session and none
    // inherits an open page.
    GameSession session;
};

TEST_F(EggsActivityTest, TheFirstEggComesFourSecondsAfterTheStartOnTheFirstPlayAndTwoLater) {
    // The first play must come first, because the option set for the later one is not cleared
    // again within the test.
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "a later play" : "the first play");
        if (later) game::ApplicationRoot::AppOptions()->SetActTutorialShowed(13, true);
        const auto* link = game::CustomNavigationController::GetPageByName("13");
        ASSERT_NE(nullptr, link);
        // Open is not used here: the delay has to be timed from the moment the drag action
        // appears, and waiting for the page could run past it.
        EntryPointBase::NavigationController()->NavitageTo(*link, 13);
        // The game starts when the basket is given its first-drag action.
        ASSERT_TRUE(session.Engine().RunUntil(
            [] {
                // The basket does not exist until the page has been built, so a null result just
                // means waiting longer.
                GameObject* basket = GameObject::Find("Basket");
                return basket &&
                       basket->GetComponent<game::BasketController>()->OnBascketDragAction;
            },
            6.0));
        const int delay = later ? 2 : 4;
        EXPECT_EQ(delay, Controller()->CurrentStartDelay());
        // In the second round the record still holds the first round's lay, so the check is for
        // one more than before.
        const int laysBefore = Plays(kLay);
        // The start delay, four laying pictures of 0.2 s and a tenth of a second.
        const double layTime = delay + 4 * 0.2 + game::CkickenController::DELAY_TIME;
        // On the first play layTime is 4 + 0.8 + 0.1 = 4.9 seconds: there must be no egg at 4.8
        // and one at 5.0. On a later play the two moments are 2.8 and 3.0.
        session.Engine().Seconds(layTime - 0.1);
        EXPECT_TRUE(Eggs().empty()) << "no egg before the hen has laid";
        // Each wait may end up to a frame late.
        session.Engine().Seconds(0.2);
        ASSERT_EQ(1u, Eggs().size());
        EXPECT_TRUE(Eggs().front()->IsFalling());
        EXPECT_EQ(laysBefore + 1, Plays(kLay));
        // The egg starts under one of the hens.
        const float x = Eggs().front()->GetTransform()->Position().x;
        // Any of the four hens may be the one that laid, so one match within a unit sideways is
        // enough.
        bool underAHen = false;
        for (int number = 1; number <= 4; ++number) {
            const float hen =
                GameObject::Find(Numbered("Chicken_", number))->GetTransform()->Position().x;
            underAHen = underAHen || std::abs(hen - x) < 1.0f;
        }
        EXPECT_TRUE(underAHen) << "the egg starts at x " << x;
        // Going back to the menu ends this play, so the next round builds the page again and reads
        // the option anew.
        session.PressBack();
        ASSERT_TRUE(session.WaitForPage("MainMenu"));
    }
}

TEST_F(EggsActivityTest, CaughtEggsFillTheSlotsInOrderAndEachCountsOnce) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    for (int caught = 1; caught <= 3; ++caught) {
        // Held by reference so that the check after the catch proves the same egg survived and was
        // moved, not replaced by another.
        engine::Ref<EggController> egg(WaitForEgg());
        ASSERT_TRUE(egg) << "egg " << caught;
        // The count must be seen at exactly `caught`. If one egg counted twice, the count would
        // jump from 0 to 2, the wait would time out and the test would fail.
        ASSERT_TRUE(CatchUntil([&] { return Count() == caught; }, 5.0)) << "egg " << caught;
        ASSERT_TRUE(egg);
        EXPECT_FALSE(egg->IsFalling());
        GameObject* slot = GameObject::Find(Numbered("Slot_", caught));
        // The slot is found by number, so the second egg must be a child of Slot_2 and no other.
        EXPECT_EQ(slot->GetTransform(), egg->GetTransform()->Parent()) << "egg " << caught;
        EXPECT_NEAR(slot->GetTransform()->Position().x, egg->GetTransform()->Position().x, 0.5f);
        EXPECT_NEAR(slot->GetTransform()->Position().y, egg->GetTransform()->Position().y, 0.5f);
        // With its collider off, an egg resting in a slot can no longer touch the basket or the
        // floor.
        EXPECT_FALSE(egg->GetComponent<engine::BoxCollider2D>()->IsEnabled());
        EXPECT_EQ(caught, Plays(kCatch));
        EXPECT_EQ(static_cast<size_t>(kSlots - caught), Controller()->FreeSlots().size());
    }
    // A caught egg stays in its slot while the game goes on.
    engine::Ref<EggController> first(
        GameObject::Find("Slot_1")->GetComponentInChildren<EggController>());
    ASSERT_TRUE(first);
    session.Engine().Seconds(6.0);
    ASSERT_TRUE(first);
    EXPECT_EQ(GameObject::Find("Slot_1")->GetTransform(), first->GetTransform()->Parent());
    EXPECT_EQ(3, Count()) << "eggs that broke meanwhile count nothing";
}

TEST_F(EggsActivityTest, AMissedEggBreaksCountsNothingAndGoesFiveSecondsLater) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    MoveBasketAside();
    engine::Ref<EggController> egg(WaitForEgg());
    ASSERT_TRUE(egg);
    // The floor lies under the basket: the egg falls past it and breaks there.
    ASSERT_TRUE(session.Engine().RunUntil([] { return Plays(kCrack) == 1; }, 5.0));
    ASSERT_TRUE(egg);
    EXPECT_FALSE(egg->IsFalling());
    // Being lower than the basket shows that the egg broke on the floor and not at the basket's
    // height.
    EXPECT_LT(egg->GetTransform()->Position().y, Basket()->GetTransform()->Position().y);
    // Only the egg's own picture turns transparent. The object itself stays, since the broken
    // picture is its child.
    EXPECT_EQ(0.0f, egg->GetComponent<engine::Image>()->color.a) << "the whole egg is hidden";
    GameObject* broken = Child(egg->GetGameObject(), "BrokenEgg");
    ASSERT_NE(nullptr, broken);
    EXPECT_TRUE(broken->ActiveSelf()) << "the broken egg shows";
    EXPECT_EQ("BrokenEggs", egg->GetTransform()->Parent()->GetGameObject()->Name());
    EXPECT_EQ(0, Plays(kCatch));
    EXPECT_EQ(static_cast<size_t>(kSlots), Controller()->FreeSlots().size());
    // Subscribed after the break but before the removal, so the counter shows that the event is
    // raised once, by the destruction.
    int destroyedRaised = 0;
    egg->Destroyed.Subscribe([&](EggController*) { ++destroyedRaised; });
    // The next hen lays at once, before the broken egg has gone.
    const float where = egg->GetTransform()->Position().y;
    // The wait ends 4.8 seconds after the crack, just before the five are over. The 0.4 seconds
    // further down bring it to 5.2, when the egg must be gone.
    session.Engine().Seconds(4.8);
    ASSERT_TRUE(egg) << "a broken egg stays five seconds";
    // Exact equality is intended: a broken egg must not creep at all.
    EXPECT_EQ(where, egg->GetTransform()->Position().y) << "and does not move";
    EXPECT_GE(Eggs().size(), 2u) << "another egg was laid meanwhile";
    session.Engine().Seconds(0.4);
    EXPECT_FALSE(egg);
    EXPECT_EQ(1, destroyedRaised);
    EXPECT_EQ(0, Count());
}

TEST_F(EggsActivityTest, OnlyEggsAreCaughtOrBroken) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    // A stray falling thing that is not an egg lands in the basket and on the floor.
    GameObject* stray =
        game::SceneKit::CreateRect("Stray", Page()->GetTransform(), {.size = {60, 60}})
            ->GetGameObject();
    stray->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    stray->AddComponent<engine::BoxCollider2D>()->size = {60, 60};
    for (const char* target : {"Basket", "Floor"}) {
        // The stray is put straight onto each target, and the frames after it give the physics
        // time to notice the overlap.
        stray->GetTransform()->SetPosition(GameObject::Find(target)->GetTransform()->Position());
        session.Engine().Frames(3);
    }
    EXPECT_EQ(0, Plays(kCatch));
    EXPECT_EQ(0, Plays(kCrack));
    EXPECT_EQ(static_cast<size_t>(kSlots), Controller()->FreeSlots().size());
    EXPECT_EQ(0, Count());
}

TEST_F(EggsActivityTest, TheFirstDragEndsTheHandAndLaterDragsLeaveThePlayerAlone) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto* tutorial = Page()->GetComponent<game::AnimationPlayer>();
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return tutorial->Hand() && tutorial->Hand()->GetGameObject()->ActiveSelf(); }, 2.0))
        << "the first play shows the hand";
    const glm::vec2 start = ScreenCentre(GameObject::Find("Basket"));
    // The drag goes 200 sideways and 80 in height. The basket must take over the 200 and none of
    // the 80.
    session.DragAt(start, start + glm::vec2(200, 80));
    EXPECT_NEAR(start.x + 200, ScreenCentre(GameObject::Find("Basket")).x, 1.0f)
        << "the basket follows the finger sideways";
    EXPECT_NEAR(start.y, ScreenCentre(GameObject::Find("Basket")).y, 0.01f) << "at its own height";
    EXPECT_FALSE(tutorial->Hand()->GetGameObject()->ActiveSelf()) << "the hand is gone";
    EXPECT_FALSE(tutorial->HintsRunning());
    // The basket clears its action after the first drag, so the restarted hints below keep running
    // through the second one.
    EXPECT_FALSE(Basket()->OnBascketDragAction) << "only the first drag reaches the player";
    // The player started again by the page: a later drag does not stop it.
    tutorial->InitMainTutorial();
    session.DragAt(start + glm::vec2(200, 0), start);
    EXPECT_TRUE(tutorial->HintsRunning());
}

TEST_F(EggsActivityTest, AChickenWithoutAStartPlaceLaysFromWhereSheSits) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    GameObject* sourceHen = GameObject::Find("Chicken_2");
    auto* hen = game::SceneKit::CreateImage("LoneHen", sourceHen->GetTransform()->Parent(),
                                            {.position = {300, 0}, .size = {220, 200}})
                    ->GetGameObject()
                    ->AddComponent<game::CkickenController>();
    // The warning comes as soon as the component is added, before Creation is called.
    EXPECT_EQ(1, session.Logs().Count("'eggStartPosition'", engine::LogLevel::Warning));
    // The lone hen borrows the egg of a regular hen. It must be set before Creation, which needs
    // something to lay.
    hen->eggController = sourceHen->GetComponent<game::CkickenController>()->eggController;
    hen->Creation();
    EggController* egg = nullptr;
    // The page's own hens may have laid too, so the new egg is recognised by its parent and by an
    // x within half a unit of the lone hen.
    for (EggController* candidate : Eggs()) {
        if (candidate->GetTransform()->Parent() == hen->GetTransform()->Parent() &&
            std::abs(candidate->GetTransform()->Position().x - hen->GetTransform()->Position().x) <
                0.5f)
            egg = candidate;
    }
    ASSERT_NE(nullptr, egg);
    EXPECT_NEAR(hen->GetTransform()->Position().y, egg->GetTransform()->Position().y, 0.5f);
    EXPECT_TRUE(egg->IsFalling());
}

TEST_F(EggsActivityTest, AnEggWithoutItsBrokenPictureIsReportedAndStillBreaks) {
    ASSERT_NO_FATAL_FAILURE(Open(true));
    GameObject* egg =
        game::SceneKit::CreateImage("OddEgg", Page()->GetTransform(), {})->GetGameObject();
    egg->AddComponent<engine::Rigidbody2D>();
    egg->AddComponent<engine::BoxCollider2D>();
    auto* controller = egg->AddComponent<EggController>();
    egg->AddComponent<game::EggViewer>();
    // No frame runs between adding the viewer and this check, so the missing child is reported on
    // adding.
    EXPECT_EQ(1, session.Logs().Count("'Broken egg'", engine::LogLevel::Error));
    engine::Ref<EggController> ref(controller);
    // Broke is called directly, without a fall, and the picture must be transparent before the
    // next frame.
    controller->Broke();
    EXPECT_EQ(0.0f, egg->GetComponent<engine::Image>()->color.a);
    session.Engine().Seconds(controller->timeForDestroy + 0.3);
    EXPECT_FALSE(ref) << "it goes like any broken egg";
}

// The same game at 30 and at 120 frames a second: the eggs fall at the same pace, and the
// thirteenth catch wins with every number said once and no egg after it.
class EggsFrameRateTest : public EggsActivityTest, public ::testing::WithParamInterface<int> {};

TEST_P(EggsFrameRateTest, ThirteenCatchesWinWhateverTheFrameRate) {
    engine::Application::SetTargetFrameRate(GetParam());
    ASSERT_NO_FATAL_FAILURE(Open(true));
    // Confirms that opening the activity has not replaced the rate set above.
    ASSERT_EQ(GetParam(), engine::Application::TargetFrameRate());
    EggController* egg = WaitForEgg();
    ASSERT_NE(nullptr, egg);
    // 200 design units a second, design units being pixels on this screen; the physics moves
    // the egg at its fixed steps, so it is seen up to one step's travel (4 units) off.
    const float top = egg->GetTransform()->Position().y;
    // The engine's own clock is read because a run ends on a whole frame and may last slightly
    // longer than 0.5 seconds. Exactly half a second would give a fall of 100 units.
    const double since = engine::Time::TimeSinceStart();
    session.Engine().Seconds(0.5);
    const double fell = 200.0 * (engine::Time::TimeSinceStart() - since);
    EXPECT_NEAR(fell, top - egg->GetTransform()->Position().y, 4.5);
    ASSERT_TRUE(CatchUntil([] { return Count() == kSlots; }, 60.0));
    EXPECT_EQ(kSlots, Plays(kCatch));
    EXPECT_EQ(0, Plays(kCrack)) << "a finger that follows every egg misses none";
    for (int number = 1; number <= kSlots; ++number) {
        EXPECT_EQ(1, Plays(Numbered("Sounds/Default/en_", number))) << number;
        auto* slot = GameObject::Find(Numbered("Slot_", number));
        EXPECT_NE(nullptr, slot->GetComponentInChildren<EggController>()) << "slot " << number;
    }
    ASSERT_TRUE(session.Engine().RunUntil([] { return GameObject::Find("WinWindow"); }, 3.0));
    EXPECT_EQ(nullptr, FallingEgg()) << "no egg is laid after the last catch";
    // The thirteen eggs left are the caught ones in their slots.
    EXPECT_EQ(static_cast<size_t>(kSlots), Eggs().size());
    // After the game has stopped, a drag leaves the basket where it is.
    EXPECT_TRUE(Basket()->RestrictDragging);
    const float x = Basket()->GetTransform()->Position().x;
    engine::PointerEventData drag;
    drag.position = {x + 300.0f, 200.0f};
    // OnDrag is called directly, so the basket's own restriction is tested and not whether the win
    // window happens to cover it. The target lies 300 to the right, so an accepted drag would
    // show.
    Basket()->OnDrag(drag);
    EXPECT_EQ(x, Basket()->GetTransform()->Position().x);
    EXPECT_EQ(kSlots, Count());
}

// The two rates lie on either side of the physics step, which is 4 / 200 = 0.02 seconds. At 30 a
// frame lasts 0.033 seconds and spans more than one step; at 120 it lasts 0.008 and some frames
// have none.
INSTANTIATE_TEST_SUITE_P(FramesPerSecond, EggsFrameRateTest, ::testing::Values(30, 120));

}  // namespace
