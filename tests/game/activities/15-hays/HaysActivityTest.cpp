/*
 * Plays activity 15 through a simulated finger and checks each stage: a tap turns a heap into a
 * stack, a drag loads it or sends it gliding back, and the fifteenth stack starts the win. The
 * helpers look scene objects up again at each call, so the tests keep few pointers of their own. A
 * heap has to be tapped before it can be loaded, and the win tests rely on LoadFourteen to leave
 * exactly one stack to drag. Results are read from the fixture's count, the recorded sounds and
 * logs, and the objects' transforms. Time passes only when a test runs engine frames, so the order
 * of waits and checks matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "15-hays/CarController.h"
#include "15-hays/HayController.h"
#include "15-hays/HaysInteractableControllers.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/activity/WinWindow.h"
#include "game/scripting/Finger.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;
using game::hays::CarController;
using game::hays::HayController;

namespace {

const std::string kCollect = "Sounds/Effects/hay_collect";
const std::string kDrop = "Sounds/Effects/hay_drop";
const std::string kEngine = "Sounds/Effects/truck_leave";
constexpr int kHays = 15;

// Appends the number without padding: Numbered("Hay_", 3) gives "Hay_3". The scene's object names
// have to match this form.
std::string Numbered(const std::string& name, int number) {
    std::string numbered = name;
    numbered += std::to_string(number);
    return numbered;
}

// The hays of activity 15, played by the test's finger: Hay_N are the heaps, Truck the truck,
// LoadPlace_N its load's places.
class HaysActivityTest
    : public testkit::ActivityFixture<15, game::hays::HaysInteractableControllers> {
protected:
    // The helpers below dereference this result unchecked, so a number without an object in the
    // scene crashes the test instead of failing an assertion.
    static GameObject* Hay(int number) { return GameObject::Find(Numbered("Hay_", number)); }
    static HayController* HayLogic(int number) {
        return Hay(number)->GetComponent<HayController>();
    }
    // Becomes null once a test clears carController, so it must not be dereferenced after that.
    static CarController* Truck() { return Controller()->carController.Get(); }
    // World position, so values taken before and after a stack changes its parent can be compared.
    static glm::vec3 PositionOf(int number) { return Hay(number)->GetTransform()->Position(); }
    static engine::Transform* PlaceOf(int number) { return Hay(number)->GetTransform()->Parent(); }

    // An ASSERT inside a void helper leaves only the helper. The calling test runs on after a
    // failure unless the call is wrapped in ASSERT_NO_FATAL_FAILURE.
    void TapHay(int number) { ASSERT_TRUE(session.Tap(Numbered("Hay_", number))); }
    // A true result from Drag means the gesture was carried out, not that the stack was loaded:
    // dragging an untapped heap also succeeds. Callers therefore check Count or the stack's
    // parent.
    void Load(int number) {
        ASSERT_TRUE(session.Drag(Numbered("Hay_", number), "Truck")) << "Hay_" << number;
    }
    // A point of the field clear of every heap and of the truck.
    static glm::vec2 BareField() {
        // The point lies midway between the two heaps and 150 below the first. With centres at
        // (200, 400) and (400, 400) it is (300, 250). Both heaps have to exist, as the results are
        // dereferenced unchecked.
        const glm::vec2 left = *game::Finger::CentreOf("Hay_1");
        const glm::vec2 right = *game::Finger::CentreOf("Hay_2");
        return {(left.x + right.x) / 2.0f, left.y - 150.0f};
    }
    // Finds the window while it is still inactive, so a test can fetch it before the win and then
    // wait for ActiveSelf. Gives null unless there is exactly one.
    static GameObject* WinWindowObject() {
        const auto windows = engine::FindObjectsOfType<game::WinWindow>(true);
        return windows.size() == 1 ? windows.front()->GetGameObject() : nullptr;
    }
    // Stops one drag before the win: the last heap is already a stack when this returns, so the
    // next Load(kHays) alone sets off the ending.
    void LoadFourteen() {
        for (int number = 1; number <= kHays - 1; ++number) {
            TapHay(number);
            Load(number);
        }
        ASSERT_EQ(kHays - 1, Count());
        TapHay(kHays);
    }
};

TEST_F(HaysActivityTest, AHeapBecomesAStackAtItsFirstTapOnlyAndOnlyAStackCanBeDragged) {
    const glm::vec3 start = PositionOf(2);
    ASSERT_TRUE(session.Drag("Hay_2", "Truck"));
    EXPECT_EQ(start, PositionOf(2)) << "a heap stays where it lies";
    EXPECT_EQ(0, Count());

    TapHay(2);
    auto* image = Hay(2)->GetComponent<engine::Image>();
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/Activities/15-hays/hay_stack"),
              image->sprite);
    // Guards against swapping the sprite while keeping the heap's size.
    EXPECT_EQ(glm::vec2(150, 120), image->GetRectTransform()->Size()) << "the stack's own size";
    TapHay(2);
    TapHay(2);
    EXPECT_EQ(1, Plays(kCollect)) << "a stack tapped again makes no sound";
    // Taps and loads are counted apart: one heap is tapped here while the activity's count is
    // still 0.
    EXPECT_EQ(1, Controller()->ClickedHaysCount());
    EXPECT_EQ(0, Count());

    // Dragged before any other heap is tapped.
    Load(2);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays(kDrop));
}

TEST_F(HaysActivityTest, StacksFillTheLoadInOrderAndSitExactlyOnTheirPlaces) {
    // Let go over the cab, over the back and over a taken place: the load fills from the front.
    const std::vector<std::string> targets = {"LoadPlace_15", "LoadPlace_1", "LoadPlace_2"};
    for (int number = 1; number <= 3; ++number) {
        TapHay(number);
        // Where the finger lets go does not choose the place. Stack 1 is dropped on place 15 and
        // lands on 1, stack 2 on place 1 and lands on 2, stack 3 on the taken place 2 and lands on
        // 3.
        ASSERT_TRUE(session.Drag(Numbered("Hay_", number), targets[number - 1]));
    }
    for (int number = 1; number <= 3; ++number) {
        engine::Transform* place = PlaceOf(number);
        ASSERT_NE(nullptr, place);
        EXPECT_EQ(Numbered("LoadPlace_", number), place->GetGameObject()->Name());
        // The stack is now a child of its place, so a zero local position and a unit scale mean it
        // sits exactly there without inheriting an offset from the drag.
        EXPECT_EQ(glm::vec3(0.0f), Hay(number)->GetTransform()->LocalPosition());
        EXPECT_EQ(glm::vec3(1.0f), Hay(number)->GetTransform()->LocalScale());
    }
    EXPECT_EQ(3, Count());
    EXPECT_EQ(3, Plays(kDrop));
    EXPECT_EQ(GameObject::Find("LoadPlace_4")->GetTransform(), Truck()->FreePoint());

    // A stack on the truck stays there: dragging it again moves nothing and counts nothing.
    const glm::vec3 loaded = PositionOf(1);
    session.DragAt(*game::Finger::CentreOf("Hay_1"), BareField());
    // Longer than the glide of about a third of a second, so the position read next is a settled
    // one.
    session.Engine().Seconds(0.6);
    EXPECT_EQ(loaded, PositionOf(1));
    EXPECT_EQ(3, Count());
}

TEST_F(HaysActivityTest, AStackLetGoOnTheFieldGlidesBackInAThirdOfASecondWithTouchesOff) {
    TapHay(1);
    const glm::vec3 start = PositionOf(1);
    session.DragAt(*game::Finger::CentreOf("Hay_1"), BareField());
    EXPECT_TRUE(HayLogic(1)->IsReturning());
    EXPECT_FALSE(engine::EventSystem::IsEnabled()) << "nothing can be touched during the glide";
    EXPECT_NE(start, PositionOf(1));
    ASSERT_TRUE(session.Engine().RunUntil([] { return !HayLogic(1)->IsReturning(); }, 1.0));
    // Compared without tolerance: the glide has to finish by setting the start position itself,
    // not by stopping close to it.
    EXPECT_EQ(start, PositionOf(1)) << "exactly where the drag began";
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    EXPECT_EQ(0, Count());
    EXPECT_EQ(0, Plays(kDrop));

    // Dragged again it still goes onto the truck.
    Load(1);
    EXPECT_EQ(1, Count());
}

TEST_F(HaysActivityTest, TheGlideTakesAboutAThirdOfASecond) {
    TapHay(1);
    session.DragAt(*game::Finger::CentreOf("Hay_1"), BareField());
    // The two waits bracket the duration: still gliding after 0.25 seconds, finished after 0.25 +
    // 0.15 = 0.4.
    session.Engine().Seconds(0.25);
    EXPECT_TRUE(HayLogic(1)->IsReturning());
    session.Engine().Seconds(0.15);
    EXPECT_FALSE(HayLogic(1)->IsReturning());
}

// Two fingers on one stack: the one that began the drag moves it, and a touch on a stack
// that is gliding back does not change where it lands.
TEST_F(HaysActivityTest, ASecondFingerNeitherTakesADraggedStackNorMovesItsWayBack) {
    TapHay(1);
    HayController* hay = HayLogic(1);
    const glm::vec3 start = PositionOf(1);
    const glm::vec2 field = BareField();
    // The events go straight to the controller's handlers, which lets the test choose the pointer
    // ids and interleave the two fingers.
    auto touch = [](int pointer, glm::vec2 at) {
        engine::PointerEventData data;
        data.pointerId = pointer;
        data.position = at;
        return data;
    };
    engine::PointerEventData first = touch(0, field);
    // Lies 200 to the left of the first finger, so a stack that followed the wrong pointer would
    // show it in its x.
    engine::PointerEventData second = touch(1, field + glm::vec2(-200, 0));
    hay->OnBeginDrag(first);
    hay->OnBeginDrag(second);
    hay->OnDrag(first);
    hay->OnDrag(second);
    EXPECT_EQ(glm::vec3(field, 0.0f), PositionOf(1)) << "the second finger does not move it";
    hay->OnEndDrag(second);
    EXPECT_FALSE(hay->IsReturning()) << "the second finger's release does not let it go";
    hay->OnEndDrag(first);
    ASSERT_TRUE(hay->IsReturning());
    // Lets the glide get under way. The stack is then away from its start, and a late OnBeginDrag
    // that recorded a new start position would make it land in the wrong spot.
    session.Engine().Frames(3);
    engine::PointerEventData late = touch(2, field);
    hay->OnBeginDrag(late);
    hay->OnEndDrag(late);
    ASSERT_TRUE(session.Engine().RunUntil([&] { return !hay->IsReturning(); }, 1.0));
    EXPECT_EQ(start, PositionOf(1));
    EXPECT_EQ(0, Count());
}

TEST_F(HaysActivityTest, AStackLetGoOnAFullTruckIsNotCountedAndGlidesBack) {
    // Every place is taken by something else: the drop finds no place.
    for (const auto& point : Truck()->points) {
        GameObject* filler = GameObject::CreateUI("Filler");
        // A child of any kind makes a place taken; the filler carries no HayController.
        filler->GetTransform()->SetParent(point.Get(), false);
    }
    TapHay(1);
    const glm::vec3 start = PositionOf(1);
    Load(1);
    EXPECT_EQ(1, session.Logs().Count("CarController: Place failed due to invalid data."));
    EXPECT_EQ(0, Count()) << "only a stack that has taken a place counts";
    EXPECT_EQ(0, Plays(kDrop));
    ASSERT_TRUE(session.Engine().RunUntil([] { return !HayLogic(1)->IsReturning(); }, 1.0));
    EXPECT_EQ(start, PositionOf(1));

    // A place comes free: the same stack is dragged again and counts.
    GameObject::DestroyImmediate(Truck()->points.front()->GetChild(0)->GetGameObject());
    Load(1);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(Truck()->points.front().Get(), PlaceOf(1));
}

TEST_F(HaysActivityTest, PlacingNoStackIsRefusedAndLogged) {
    EXPECT_FALSE(Truck()->Place(nullptr));
    EXPECT_EQ(1, session.Logs().Count("CarController: Place failed due to invalid data."));
    // The refused call takes nothing: the front place is still the next free one.
    EXPECT_EQ(Truck()->points.front().Get(), Truck()->FreePoint());
}

TEST_F(HaysActivityTest, LeavingDuringAGlideLeavesTheGameTakingTouches) {
    TapHay(1);
    session.DragAt(*game::Finger::CentreOf("Hay_1"), BareField());
    // The touch switch is static and so outlives the page. Leaving now means the glide cannot
    // finish in the activity, yet touches have to be on again in the menu.
    ASSERT_FALSE(engine::EventSystem::IsEnabled());
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    EXPECT_TRUE(session.Tap("PlayButton")) << "the menu answers a tap";
}

TEST_F(HaysActivityTest, TheHandTapsAHeapFirstAndDragsAStackOnceEveryHeapIsTapped) {
    // The first play: a tap hand on the heap nearest the truck.
    session.Engine().Seconds(1.5);
    game::AnimationPlayer* tutorial = Controller()->AnimationPlayer.Get();
    ASSERT_NE(nullptr, tutorial);
    game::TutorialController* hand = tutorial->Hand();
    ASSERT_NE(nullptr, hand);
    EXPECT_TRUE(hand->IsShown());
    EXPECT_EQ(Hay(1), hand->GetTransform()->Parent()->GetGameObject());
    EXPECT_FALSE(hand->DraggableImage) << "a tap hand carries nothing";

    // A tap stops the hints until every heap is a stack.
    for (int number = 1; number < kHays; ++number) TapHay(number);
    EXPECT_FALSE(tutorial->HintsRunning());
    session.Engine().Seconds(9.0);
    // The hand may be either gone or merely hidden; both count as no hint.
    EXPECT_TRUE(!tutorial->Hand() || !tutorial->Hand()->IsShown());

    TapHay(kHays);
    EXPECT_TRUE(tutorial->HintsRunning());
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return tutorial->Hand() && tutorial->Hand()->IsShown(); }, 1.5))
        << "the hand is back a second after the last tap";
    // Read again, since the pointer taken before the hints stopped may no longer be the current
    // hand.
    hand = tutorial->Hand();
    EXPECT_EQ(Hay(1), hand->GetTransform()->Parent()->GetGameObject());
    ASSERT_TRUE(hand->DraggableImage);
    EXPECT_EQ(Hay(1)->GetComponent<engine::Image>()->sprite, hand->DraggableImage->sprite)
        << "the drag hand carries a picture of the stack";

    // The first stack on the truck ends the hints for this run.
    Load(3);
    EXPECT_EQ(1, Count());
    EXPECT_FALSE(tutorial->HintsRunning());
}

TEST_F(HaysActivityTest, TheFifteenthStackWinsTheTruckShakesPuffsAndDrivesAway) {
    ASSERT_NO_FATAL_FAILURE(LoadFourteen());
    GameObject* truck = Truck()->GetGameObject();
    const glm::vec3 rest = truck->GetTransform()->LocalPosition();
    EXPECT_EQ(glm::vec3(-50.0f, 0.0f, 0.0f), rest);
    GameObject* window = WinWindowObject();
    ASSERT_NE(nullptr, window);
    Load(kHays);
    EXPECT_EQ(kHays, Count());
    EXPECT_EQ(1, Plays(kEngine));

    // Shaking about its resting place while the puffs come out one after another.
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        session.Engine().Frames(1);
        const glm::vec3 at = truck->GetTransform()->LocalPosition();
        // The shake may reach 5 units either way on both axes from the resting place at (-50, 0).
        EXPECT_GE(at.x, -55.0f);
        EXPECT_LE(at.x, -45.0f);
        EXPECT_GE(at.y, -5.0f);
        EXPECT_LE(at.y, 5.0f);
        moved = moved || at != rest;
    }
    EXPECT_TRUE(moved) << "the truck shakes";
    ASSERT_TRUE(session.Engine().RunUntil(
        [] { return GameObject::Find("Steam_5") && GameObject::Find("Steam_5")->ActiveSelf(); },
        2.0));
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return truck->GetTransform()->LocalPosition().y > 20.0f; }, 2.0))
        << "after the puffs it drives off up the track";
    const glm::vec3 before = truck->GetTransform()->LocalPosition();
    session.Engine().Frames(1);
    const glm::vec3 step = truck->GetTransform()->LocalPosition() - before;
    EXPECT_NEAR(0.0f, step.x, 0.001f) << "straight up, no more shaking";
    EXPECT_NEAR(5.0f, step.y, 0.001f) << "5 units a frame";
    // The drive has only just begun here, so 3.5 seconds still fall inside its five. The 4 seconds
    // allowed next cover the remainder with room to spare.
    session.Engine().Seconds(3.5);
    EXPECT_FALSE(window->ActiveSelf()) << "the drive lasts five seconds";
    ASSERT_TRUE(session.Engine().RunUntil([&] { return window->ActiveSelf(); }, 4.0));
    EXPECT_GT(truck->GetTransform()->Position().y, static_cast<float>(engine::Screen::Height()))
        << "the truck has left the screen";
    int stops = 0;
    for (const auto& record : engine::AudioSystem::Current()->Record()) {
        // Each comparison adds 0 or 1, so the sum is the number of stops recorded for the engine
        // sound.
        stops += record.event == engine::AudioEvent::Stop && record.clip == kEngine;
    }
    EXPECT_EQ(1, stops) << "the engine falls silent when the drive is over";
}

// A scene may leave out the puffs or the truck: the win window still comes.
struct MissingPart {
    const char* name;
    bool steam;
    bool truck;
    // Only an upper bound. Without the puffs the window is due within 1.6 seconds although a truck
    // is present, so in that case it does not wait for the five-second drive.
    double windowWithin;  // seconds after the fifteenth stack
};

class HaysWithoutPartTest : public HaysActivityTest,
                            public ::testing::WithParamInterface<MissingPart> {};

TEST_P(HaysWithoutPartTest, TheWinWindowStillComes) {
    const MissingPart& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LoadFourteen());
    // Cleared only now because LoadFourteen needs a whole scene. The truck object itself stays, so
    // Load can still find "Truck" by name as its target.
    if (!c.steam) Controller()->steamController = nullptr;
    if (!c.truck) Controller()->carController = nullptr;
    GameObject* window = WinWindowObject();
    ASSERT_NE(nullptr, window);
    Load(kHays);
    EXPECT_EQ(kHays, Count());
    EXPECT_TRUE(session.Engine().RunUntil([&] { return window->ActiveSelf(); }, c.windowWithin));
}

// The name field becomes the last part of the test's name, as in TheWinWindowStillComes/NoSteam,
// so it has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, HaysWithoutPartTest,
                         ::testing::Values(MissingPart{"NoSteam", false, true, 1.6},
                                           MissingPart{"SteamButNoTruck", true, false, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
