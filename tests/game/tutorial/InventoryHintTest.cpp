/*
 * Plays the real game up to activity 3, adds one more hint player to its page and checks where its
 * hand goes and what sends it away. SetUp finds the strip, AddPlayer configures and starts the
 * player, and the tests then run the engine until the hand shows. HandShown goes through the
 * player, so AddPlayer has to come first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/navigation/NavigationControl.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "game/inventory/InventoryViewer.h"
#include "game/inventory/ItemViewer.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/GameSession.h"

// Hints on the items of an inventory strip, on the rockets' strip of activity 3: the drag hand
// carries a picture of the item, a press on any item hides it, an accepted item ends the hints.

namespace {

using engine::GameObject;
using game::AnimationPlayer;
using game::TutorialController;
using testkit::GameSession;

class InventoryHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // viewer without checking it.
        ASSERT_TRUE(session.WaitForMenu());
        ASSERT_TRUE(session.OpenActivity(3));
        GameObject* inventory = GameObject::Find("Inventory");
        ASSERT_NE(nullptr, inventory);
        viewer = inventory->GetComponent<game::InventoryViewer>();
        ASSERT_NE(nullptr, viewer);
    }
    // A player of this kind on the activity's page; it starts as on a first play.
    void AddPlayer(game::TutorialType type, int targetId = 0) {
        GameObject* object = GameObject::Create("Hints", PageObject()->GetTransform());
        player = object->AddComponent<AnimationPlayer>();
        player->InventoryViewer = viewer;
        player->TutorialType = type;
        player->TargetId = targetId;
        player->DefaultTutorialAction = game::TutorialAction::Drag;
        // Starts the count to the first hint, so the fields are filled in before it.
        player->InitMainTutorial();
    }
    static GameObject* PageObject() {
        return framework::EntryPointBase::NavigationController()->ActivPage()->GetGameObject();
    }
    // The player has no hand until its first hint, hence the null check before asking whether it
    // is shown.
    bool HandShown() const { return player->Hand() && player->Hand()->IsShown(); }
    static glm::vec3 PositionOf(const std::string& name) {
        return GameObject::Find(name)->GetTransform()->Position();
    }

    GameSession session;
    game::InventoryViewer* viewer = nullptr;
    AnimationPlayer* player = nullptr;
};

TEST_F(InventoryHintTest, TheDragHandStandsOnTheChosenItemCarryingItsPicture) {
    AddPlayer(game::TutorialType::InventoryByTargetId, 23);
    // The first hint is due after one second; the limit leaves half a second for the hand to be
    // placed.
    ASSERT_TRUE(session.Engine().RunUntil([&] { return HandShown(); }, 1.5));
    TutorialController* hand = player->Hand();
    EXPECT_NEAR(0.0f, glm::distance(PositionOf("Item_23"), hand->GetTransform()->Position()), 0.5f);
    ASSERT_TRUE(hand->DraggableImage);
    EXPECT_EQ(GameObject::Find("Item_23")->GetComponent<engine::Image>()->sprite,
              hand->DraggableImage->sprite);
    EXPECT_FALSE(hand->GetTransform()->IsChildOf(viewer->GetTransform()))
        << "not inside the strip's layout";
    session.Engine().Seconds(0.5);
    EXPECT_EQ(TutorialController::SwipeState, hand->StateMachine->CurrentStateName());
}

// Works out the expected item independently of the player: both window limits are exclusive,
// positions are local to the strip, and the smallest x wins. With a window from -100 to 100 and
// items at -150, -40 and 60, the one at -40 is chosen.
TEST_F(InventoryHintTest, TheWindowChoosesTheLeftmostItemInsideIt) {
    AddPlayer(game::TutorialType::InventoryByPositionX);
    ASSERT_TRUE(session.Engine().RunUntil([&] { return HandShown(); }, 1.5));
    GameObject* leftmost = nullptr;
    float leftmostX = std::numeric_limits<float>::max();
    for (game::ItemViewer* view :
         viewer->GetGameObject()->GetComponentsInChildren<game::ItemViewer>()) {
        const float x = view->GetTransform()->LocalPosition().x;
        if (x > player->MinPositionX && x < player->MaxPositionX && x < leftmostX) {
            leftmostX = x;
            leftmost = view->GetGameObject();
        }
    }
    ASSERT_NE(nullptr, leftmost);
    EXPECT_NEAR(0.0f,
                glm::distance(leftmost->GetTransform()->Position(),
                              player->Hand()->GetTransform()->Position()),
                0.5f);
}

TEST_F(InventoryHintTest, PressingAnyItemHidesTheHandAndPostponesTheNextHint) {
    AddPlayer(game::TutorialType::InventoryByTargetId, 23);
    ASSERT_TRUE(session.Engine().RunUntil([&] { return HandShown(); }, 1.5));
    // The hand stands on item 23, so pressing item 11 shows that the pressed item need not be the
    // hinted one.
    ASSERT_TRUE(session.Press("Item_11"));
    EXPECT_FALSE(HandShown());
    session.Release();
    // The wait starts over at the press: the hand is still absent after 6.8 s and has to return
    // before 8.3 s, which brackets the idle period of eight seconds.
    session.Engine().Seconds(6.8);
    EXPECT_FALSE(HandShown());
    EXPECT_TRUE(session.Engine().RunUntil([&] { return HandShown(); }, 1.5));
}

TEST_F(InventoryHintTest, AnAcceptedItemEndsTheHintsAndAStoppedPlayerLeavesTheItemsAlone) {
    AddPlayer(game::TutorialType::InventoryByTargetId, 23);
    ASSERT_TRUE(session.Engine().RunUntil([&] { return HandShown(); }, 1.5));
    ASSERT_TRUE(session.Drag("Item_11", "Rocket_1"));
    session.Engine().Seconds(0.5);
    ASSERT_EQ(nullptr, GameObject::Find("Item_11")) << "taken by the empty rocket";
    // The press that begins a drag already hides the hand, so the end of the hints has to be read
    // from the player and not from the hand.
    EXPECT_FALSE(player->HintsRunning());
    // Stopped: pressing an item no longer touches the hand.
    TutorialController* hand = player->Hand();
    // Shown by the test itself, so that a player still listening to the items would give itself
    // away by hiding it.
    hand->Show();
    ASSERT_TRUE(session.Press("Item_22"));
    EXPECT_TRUE(HandShown());
    session.Release();
}

}  // namespace
