/*
 * Plays activity 9 with a simulated finger and checks feeding, chewing and counting. A food
 * dropped on its own animal is counted at once, and the chewing that follows is a timed show that
 * neither delays the count nor holds up the win. The helpers look things up by scene name, and a
 * mouth or eyelids count as shown when that lookup finds them. Most waits are set against the
 * chewing time of 2.5 seconds, five openings and five closings of 0.25 seconds each.
 */
#include <gtest/gtest.h>

#include <string>

#include "09-animals/AnimalController.h"
#include "09-animals/AnimalInteractableController.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/scripting/Finger.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;

namespace {

// The farmyard of activity 9, played by the test's finger. Item_N is food N of the strip and
// Animal_N the animal that wants it.
class AnimalsActivityTest : public testkit::ActivityFixture<9, game::AnimalInteractableController> {
protected:
    // PREFIX_N, the name of thing N.
    static std::string Named(const char* prefix, int number) {
        std::string name = prefix;
        name += std::to_string(number);
        return name;
    }
    // Gives null for a missing animal, whereas the picture helper below needs the animal to exist.
    static game::AnimalController* Animal(int food) {
        GameObject* object = GameObject::Find(Named("Animal_", food));
        return object ? object->GetComponent<game::AnimalController>() : nullptr;
    }
    static engine::Image* Picture(int food) {
        return GameObject::Find(Named("Animal_", food))->GetComponent<engine::Image>();
    }
    // Rests on the lookup not returning a part while it is hidden.
    static bool Shown(int food, const std::string& part) {
        return GameObject::Find(Named("Animal_", food) + "_" + part) != nullptr;
    }
    static bool InStrip(int food) {
        GameObject* item = Item(food);
        return item && item->GetTransform()->Parent()->GetGameObject()->Name() == "InventoryGrid";
    }
    void Drop(int food, int animal) {
        // Failing here ends just the helper, hence the ASSERT_NO_FATAL_FAILURE around its calls.
        ASSERT_TRUE(session.Drag(Named("Item_", food), Named("Animal_", animal)))
            << "Item_" << food << " or Animal_" << animal << " is not on screen";
    }
};

TEST_F(AnimalsActivityTest, AnAnimalEatsOnlyItsOwnFoodAndEveryOtherDropGoesBack) {
    struct Case {
        const char* what;
        int food;
        int animal;  // 0: the sky above the animals
        bool eaten;
    };
    const Case cases[] = {
        {"the fish on the mouse, which wants cheese", 3, 4, false},
        {"the fish on the cat, which wants it", 3, 3, true},
        {"the bone on the cow", 2, 1, false},
        {"the honey in the sky", 9, 0, false},
        {"the honey on the bear", 9, 9, true},
    };
    int eaten = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.animal == 0) {
            session.DragAt(*game::Finger::CentreOf(Named("Item_", c.food)), {960, 1000});
        } else {
            ASSERT_NO_FATAL_FAILURE(Drop(c.food, c.animal));
        }
        // Adds 1 for an eaten food and 0 otherwise, so the expected count runs 0, 1, 1, 1, 2 over
        // the five cases.
        eaten += c.eaten;
        EXPECT_EQ(eaten, Count()) << "counted at the drop, before any chewing";
        EXPECT_EQ(!c.eaten, Item(c.food) != nullptr);
        if (c.animal != 0) {
            EXPECT_EQ(c.eaten ? 1 : 0, Animal(c.animal)->FoodsEaten());
            // The eyes must shut at the drop itself, with no engine time run in between.
            EXPECT_EQ(c.eaten, Shown(c.animal, "Eyelids"));
        }
        // Time for a refused food to glide home before its place is checked.
        session.Engine().Seconds(0.6);
        if (!c.eaten) {
            EXPECT_TRUE(InStrip(c.food)) << "it glided back into the strip";
        }
    }
    EXPECT_EQ(0, Animal(4)->FoodsEaten());
    EXPECT_EQ(0, Animal(1)->FoodsEaten());
}

TEST_F(AnimalsActivityTest, AFedAnimalShowsItsFedPictureAndChewsFiveTimesWithItsEyesShut) {
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/9_Animals/squirrel"), Picture(7)->sprite);
    EXPECT_FALSE(Shown(7, "Eyelids"));
    EXPECT_FALSE(Shown(7, "Mouth"));
    ASSERT_NO_FATAL_FAILURE(Drop(7, 7));
    // Taken once the drop has returned, so it may lie slightly after the moment the chewing began.
    const double fed = engine::Time::TimeSinceStart();
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/9_Animals/squirrel_fed"), Picture(7)->sprite);
    // Watch the mouth and the eyes through the chewing.
    int openings = 0;
    bool wasOpen = false;
    double eyesOpenedAt = -1.0;
    // Watches for 3.0 s, longer than the chewing, so that a sixth opening or eyes that stay shut
    // would be noticed.
    while (engine::Time::TimeSinceStart() - fed < 3.0) {
        const bool open = Shown(7, "Mouth");
        // Counts changes from closed to open, not open frames: open, open, closed, open adds 2.
        openings += open && !wasOpen;
        wasOpen = open;
        if (open) {
            EXPECT_TRUE(Shown(7, "Eyelids")) << "the eyes are shut while it chews";
        }
        // Keeps the first moment without eyelids. Were they never to open, the value would stay at
        // -1 and fail the lower bound below.
        if (eyesOpenedAt < 0 && !Shown(7, "Eyelids"))
            eyesOpenedAt = engine::Time::TimeSinceStart() - fed;
        // Looks again after every frame, so a mouth that is open for 0.25 s cannot be missed.
        session.Engine().Frames(1);
    }
    EXPECT_EQ(game::AnimalController::CHEWING_COUNT, openings);
    // Five 0.25 s openings and closings; each wait may end up to a frame late.
    EXPECT_GE(eyesOpenedAt, 2.5 - 1.0 / 60);
    // Ten waits, each up to one frame late, add at most 10/60 s; the half frame more is slack,
    // giving about 2.675 s.
    EXPECT_LE(eyesOpenedAt, 2.5 + 10.5 / 60);
    EXPECT_FALSE(Animal(7)->IsChewing());
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/9_Animals/squirrel_fed"), Picture(7)->sprite)
        << "it stays fed";
    EXPECT_EQ(1, Count());
}

TEST_F(AnimalsActivityTest, PickingUpAFoodPlaysTheGrabSoundOnce) {
    ASSERT_TRUE(session.Press("Item_5"));
    session.MoveToPoint({900, 600});
    EXPECT_EQ(1, Plays("Sounds/Effects/food_grab"));
    ASSERT_TRUE(session.MoveTo("Animal_5"));
    session.Release();
    // Still one after the release: dropping the food must not play the pick-up sound again.
    EXPECT_EQ(1, Plays("Sounds/Effects/food_grab"));
    EXPECT_EQ(1, Count());
}

TEST_F(AnimalsActivityTest, AnAnimalWithoutItsChewingPicturesStillEatsAndCounts) {
    // Cleared before feeding, because the drop is what starts the chewing.
    Animal(6)->mouth = {};
    ASSERT_NO_FATAL_FAILURE(Drop(6, 6));
    EXPECT_EQ(1, Count()) << "a missing picture must not keep the activity from being won";
    EXPECT_EQ(nullptr, Item(6));
    // The fed picture does not depend on the chewing parts.
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/9_Animals/hedgehog_fed"), Picture(6)->sprite);
    EXPECT_FALSE(Shown(6, "Eyelids")) << "no chewing without a mouth";
    EXPECT_EQ(1, session.Logs().Count("has no mouth or eyelids"));
}

TEST_F(AnimalsActivityTest, AnAnimalThatNeedsTwoFoodsCountsOnceAtTheSecondAndChewsAfresh) {
    game::AnimalController* cow = Animal(1);
    cow->foodCount = 2;
    int completions = 0;
    int fullNotices = 0;
    cow->Completed().Subscribe([&] { ++completions; });
    cow->FeedCompleted.Subscribe([&] { ++fullNotices; });
    // Feeds the cow directly instead of through the strip, which has a single Item_1 to drag.
    cow->Feed(1);
    // One food of two: the cow chews but is not full, keeps its hungry picture and reports
    // nothing.
    EXPECT_EQ(0, completions);
    EXPECT_FALSE(cow->IsFull());
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/9_Animals/cow"), Picture(1)->sprite);
    // Stops 2.0 s into the first chewing of 2.5 s, so the second food arrives in the middle of it.
    session.Engine().Seconds(2.0);
    ASSERT_TRUE(cow->IsChewing());
    cow->Feed(1);
    EXPECT_EQ(1, completions);
    EXPECT_EQ(1, fullNotices);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/9_Animals/cow_fed"), Picture(1)->sprite);
    // The second food's chewing runs its full length from the second food on.
    session.Engine().Seconds(2.3);
    // Now 4.3 s after the first food but 2.3 s after the second. Chewing that still ran on the
    // first food's clock would have ended long ago.
    EXPECT_TRUE(cow->IsChewing());
    EXPECT_TRUE(Shown(1, "Eyelids"));
    // Makes 2.8 s since the second food, past the end even with late frames.
    session.Engine().Seconds(0.5);
    EXPECT_FALSE(cow->IsChewing());
    EXPECT_FALSE(Shown(1, "Eyelids"));
    EXPECT_FALSE(Shown(1, "Mouth"));
    // A full animal given more counts nothing more.
    cow->Feed(1);
    // Both notices and the activity's counter must ignore food given to a full animal.
    EXPECT_EQ(1, completions);
    EXPECT_EQ(1, fullNotices);
    EXPECT_EQ(1, Count());
}

TEST_F(AnimalsActivityTest, TheNinthAnimalWinsWhileItChewsAndTheWinWindowFollowsASecondLater) {
    for (int food = 1; food <= 8; ++food) ASSERT_NO_FATAL_FAILURE(Drop(food, food));
    // Lets the eight animals finish chewing, and gives a win shown too early time to appear.
    session.Engine().Seconds(3.0);
    ASSERT_EQ(8, Count());
    EXPECT_FALSE(GameObject::Find("WinWindow"));
    ASSERT_NO_FATAL_FAILURE(Drop(9, 9));
    const double won = engine::Time::TimeSinceStart();
    EXPECT_EQ(9, Count());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 9"));
    EXPECT_TRUE(Animal(9)->IsChewing());
    // Runs to 0.9 s after the win, less whatever time has already passed since it was noted.
    session.Engine().Seconds(won + 0.9 - engine::Time::TimeSinceStart());
    EXPECT_FALSE(GameObject::Find("WinWindow"));
    // Reaches 1.15 s, so the window must open between 0.9 and 1.15 s, well before the chewing ends
    // at 2.5 s.
    session.Engine().Seconds(0.25);
    EXPECT_TRUE(GameObject::Find("WinWindow"));
    EXPECT_TRUE(Animal(9)->IsChewing()) << "the bear is still chewing behind the win window";
    EXPECT_EQ(1, Plays("Sounds/Effects/win"));
}

TEST_F(AnimalsActivityTest, LeavingWhileAnAnimalChewsOrAFoodIsHeldLeavesTheNextVisitPlayable) {
    ASSERT_NO_FATAL_FAILURE(Drop(1, 1));
    ASSERT_TRUE(Animal(1)->IsChewing());
    // Holds a second food while the first animal chews, so leaving interrupts a running show and a
    // drag together.
    ASSERT_TRUE(session.Press("Item_2"));
    session.MoveToPoint({900, 600});
    session.PressBack();
    ASSERT_TRUE(session.WaitForPage("MainMenu"));
    // The finger lifts only when the menu is already up, so the drag ends without its page.
    session.Release();
    ASSERT_TRUE(session.OpenActivity(9));
    EXPECT_EQ(0, Count());
    EXPECT_FALSE(Shown(1, "Eyelids")) << "a new visit starts with hungry animals";
    ASSERT_NE(nullptr, Item(1)) << "and a full strip";
    // Food 2 was the one in hand when the page was left, so it must be free to drag again.
    ASSERT_NO_FATAL_FAILURE(Drop(2, 2));
    EXPECT_EQ(1, Count());
}

TEST_F(AnimalsActivityTest, OnTheFirstPlayTheHandDragsTheFirstFoodInTheMiddleOfTheStrip) {
    auto* tutorial = Page()->GetComponent<game::AnimationPlayer>();
    ASSERT_NE(nullptr, tutorial);
    // The hand may be missing at first or exist while still inactive, so both are checked, the
    // null test first.
    ASSERT_TRUE(session.Engine().RunUntil(
        [&] { return tutorial->Hand() && tutorial->Hand()->GetGameObject()->ActiveInHierarchy(); },
        2.0));
    // Read as soon as the hand shows, while it is still at the food where its drag starts.
    const glm::vec3 hand = tutorial->Hand()->GetTransform()->Position();
    // The cheese is the first food less than 150 units from the strip's middle.
    const glm::vec3 cheese = GameObject::Find("Item_4")->GetTransform()->Position();
    EXPECT_NEAR(0.0f, glm::distance(hand, cheese), 0.5f);
    ASSERT_TRUE(tutorial->Hand()->DraggableImage);
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/9_Animals/cheese2"),
              tutorial->Hand()->DraggableImage->sprite);
    // A food other than the one the hand showed is used: any correct feeding should end the hints.
    ASSERT_NO_FATAL_FAILURE(Drop(5, 5));
    EXPECT_FALSE(tutorial->Hand()->GetGameObject()->ActiveInHierarchy())
        << "the first fed animal ends the hints";
}

}  // namespace
