/*
 * Plays activity 8 with a simulated finger and checks which drops set a gem in the crown. A gem is
 * accepted when the socket in front under the finger has its number and is still empty; any other
 * drop tested here sends it back to the strip without a sound or a count. Sockets hold their gem's
 * picture from the start and show it by alpha, so the helpers read alpha to tell a set socket from
 * an empty one. The drop helper waits a second after each release, so that a refused gem is home
 * before the next step looks for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "08-crown/CrownInteractableController.h"
#include "08-crown/StoneController.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/scripting/Finger.h"
#include "game/tutorial/AnimationPlayer.h"
#include "game/tutorial/TutorialController.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;

namespace {

const std::string kGemPlace = "Sounds/Effects/gem_place";
const std::string kGrab = "Sounds/Effects/gem_grab";

// The crown of activity 8, played by the test's finger. Item_N is gem N of the strip, Socket_N
// the crown's socket for gem N.
class CrownActivityTest : public testkit::ActivityFixture<8, game::CrownInteractableController> {
protected:
    static std::string SocketName(int id) { return "Socket_" + std::to_string(id); }
    static GameObject* Socket(int id) { return GameObject::Find(SocketName(id)); }
    static engine::Image* GemPicture(int id) { return Socket(id)->GetComponent<engine::Image>(); }
    // The sprite cannot tell a set socket from an empty one, since it is there from the start; the
    // alpha can.
    static bool IsSet(int id) { return GemPicture(id)->color.a > 0.0f; }
    static bool InStrip(int gem) {
        GameObject* item = Item(gem);
        return item && item->GetTransform()->Parent()->GetGameObject()->Name() == "InventoryGrid";
    }
    // Drops a gem on a socket and waits until a refused gem is home again.
    void Drop(int gem, int socket) {
        // The fatal assertion ends this helper alone, so callers need ASSERT_NO_FATAL_FAILURE to
        // stop their test too.
        ASSERT_TRUE(session.Drag("Item_" + std::to_string(gem), SocketName(socket)))
            << "Item_" << gem << " or socket " << socket << " is not on screen";
        session.Engine().Seconds(1.0);
    }
    // The cast is unchecked, so the object must be a UI object whose transform is a RectTransform.
    static engine::RectTransform* Rect(GameObject* object) {
        return static_cast<engine::RectTransform*>(object->GetTransform());
    }
};

TEST_F(CrownActivityTest, AGemOnItsOwnSocketShowsThereWithItsSoundAndCountsOnce) {
    for (int id = 1; id <= 8; ++id) {
        EXPECT_EQ(id, Socket(id)->GetComponent<game::StoneController>()->Id());
        EXPECT_FALSE(IsSet(id)) << "socket " << id << " starts empty";
        EXPECT_EQ(
            engine::Resources::LoadSprite("Graphics/8_Crown/crown_stone_" + std::to_string(id)),
            GemPicture(id)->sprite)
            << "socket " << id << " keeps its gem's picture, only see-through";
        EXPECT_TRUE(InStrip(id));
    }
    // A socket drawn smaller, as a scene may, shows its set gem at full size.
    Socket(5)->GetTransform()->SetLocalScale(glm::vec3(0.5f));
    ASSERT_NO_FATAL_FAILURE(Drop(5, 5));
    EXPECT_EQ(nullptr, Item(5)) << "the set gem left the strip";
    EXPECT_EQ(glm::vec4(1.0f), GemPicture(5)->color);
    // Setting the gem has to reset the scale from 0.5 to 1 as well as raise the alpha.
    EXPECT_EQ(glm::vec3(1.0f), Socket(5)->GetTransform()->LocalScale());
    EXPECT_EQ(1, Plays(kGrab));
    EXPECT_EQ(1, Plays(kGemPlace));
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
    for (int id = 1; id <= 8; ++id) {
        if (id != 5) {
            EXPECT_FALSE(IsSet(id)) << "socket " << id;
        }
    }
}

TEST_F(CrownActivityTest, AGemOnASocketOfAnotherKindGoesBackAndCountsNothing) {
    struct Case {
        int gem;
        int socket;
    };
    // Neighbours across the body and in the band, and from the band to the body and back.
    const std::vector<Case> cases = {{5, 4}, {4, 5}, {1, 8}, {8, 1}, {6, 7}, {3, 2}};
    // Six refused drops in a row; each gem must be back in the strip before a later case can pick
    // up the next one.
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Drop(c.gem, c.socket));
        EXPECT_TRUE(InStrip(c.gem)) << "gem " << c.gem << " on socket " << c.socket;
        EXPECT_FALSE(IsSet(c.socket)) << "gem " << c.gem << " on socket " << c.socket;
    }
    EXPECT_EQ(static_cast<int>(cases.size()), Plays(kGrab)) << "every pick-up is heard";
    EXPECT_EQ(0, Plays(kGemPlace));
    EXPECT_EQ(0, Count());

    // Fills socket 2 properly first, so that gem 7 is then refused by an occupied socket and not
    // by an empty one.
    ASSERT_NO_FATAL_FAILURE(Drop(2, 2));
    ASSERT_NO_FATAL_FAILURE(Drop(7, 2));
    EXPECT_TRUE(InStrip(7)) << "a filled socket takes nothing more";
    // The refused gem must not replace the picture of the gem already set.
    EXPECT_EQ(engine::Resources::LoadSprite("Graphics/8_Crown/crown_stone_2"),
              GemPicture(2)->sprite);
    // One sound and one count for the whole test: they belong to gem 2, and the seven refused
    // drops add nothing.
    EXPECT_EQ(1, Plays(kGemPlace));
    EXPECT_EQ(1, Count());
}

TEST_F(CrownActivityTest, AGemLetGoOffEverySocketGoesBack) {
    // On the crown's gold between two sockets, on the wall above it, on the strip itself.
    const glm::vec2 left = *game::Finger::CentreOf("Socket_1");
    const glm::vec2 right = *game::Finger::CentreOf("Socket_2");
    // The first point is the mean of the two socket centres, halfway between them.
    const std::vector<glm::vec2> drops = {(left + right) / 2.0f,
                                          *game::Finger::CentreOf("Crown") + glm::vec2(0, 450),
                                          *game::Finger::CentreOf("InventoryPanel")};
    for (const glm::vec2& drop : drops) {
        // The same gem is used for each point, so the wait below must let it get home before it is
        // picked up again.
        session.DragAt(*game::Finger::CentreOf("Item_1"), drop);
        session.Engine().Seconds(1.0);
        EXPECT_TRUE(InStrip(1)) << "let go at " << drop.x << ", " << drop.y;
    }
    EXPECT_FALSE(IsSet(1));
    EXPECT_EQ(0, Plays(kGemPlace));
    EXPECT_EQ(0, Count());
}

TEST_F(CrownActivityTest, OfTwoOverlappingSocketsOnlyTheFrontOneJudgesTheGem) {
    // Socket 4 moved under socket 5, which lies in front of it.
    Rect(Socket(4))->anchoredPosition = Rect(Socket(5))->anchoredPosition;
    // Lets the new position take effect before the finger aims at it.
    session.Engine().Frames(1);
    // The finger aims at socket 5, with gem 4's own socket right beneath it. Only the front socket
    // may judge, so the gem is refused although a matching socket lies under the finger.
    ASSERT_NO_FATAL_FAILURE(Drop(4, 5));
    EXPECT_TRUE(InStrip(4)) << "the socket behind does not take the gem";
    EXPECT_FALSE(IsSet(4));
    EXPECT_EQ(0, Count());
    // The front socket still works normally after refusing a gem.
    ASSERT_NO_FATAL_FAILURE(Drop(5, 5));
    EXPECT_TRUE(IsSet(5));
    EXPECT_EQ(1, Count());
}

TEST_F(CrownActivityTest, WithoutItsSoundsAGemIsStillSetAndCounted) {
    // Setting and counting must not depend on the clips, so both are cleared before the gem is
    // picked up.
    Controller()->grab = nullptr;
    Controller()->gemPlace = nullptr;
    ASSERT_NO_FATAL_FAILURE(Drop(3, 3));
    EXPECT_TRUE(IsSet(3));
    EXPECT_EQ(1, Count());
    EXPECT_EQ(0, Plays(kGrab));
    EXPECT_EQ(0, Plays(kGemPlace));
}

TEST_F(CrownActivityTest, TheGemsGoInInAnyOrderAndTheEighthBringsTheWinWindow) {
    // Gem 4 is left out and set last, as the eighth.
    const int order[] = {7, 2, 8, 1, 5, 3, 6};
    for (int gem : order) ASSERT_NO_FATAL_FAILURE(Drop(gem, gem));
    EXPECT_EQ(7, Count());
    // Each drop has already waited a second, so a win shown too early, at seven gems, would be
    // visible here.
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
    ASSERT_NO_FATAL_FAILURE(Drop(4, 4));
    EXPECT_EQ(8, Count());
    for (int id = 1; id <= 8; ++id) EXPECT_TRUE(IsSet(id)) << "socket " << id;
    EXPECT_EQ(8, Plays(kGemPlace));
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return GameObject::Find("WinWindow") != nullptr; }, 5.0));
}

TEST_F(CrownActivityTest, BackWhileAGemIsHeldOverItsSocketLeavesNothingLockedOrCounted) {
    ASSERT_TRUE(session.Press("Item_6"));
    ASSERT_TRUE(session.MoveTo(SocketName(6)));
    // Back comes while the finger is still down, and the release after it must not set the gem
    // even though the finger is over the right socket.
    session.PressBack();
    session.Release();
    ASSERT_TRUE(session.WaitForMenu());
    EXPECT_EQ(0, Plays(kGemPlace));

    ASSERT_TRUE(session.OpenActivity(8));
    EXPECT_EQ(0, Count());
    for (int id = 1; id <= 8; ++id) {
        EXPECT_TRUE(InStrip(id)) << "gem " << id << " is back in a new strip";
        EXPECT_FALSE(IsSet(id)) << "socket " << id;
    }
    // Uses the gem that was held when the page was left, the one likeliest to be stuck if the
    // broken-off drag had left something behind.
    ASSERT_NO_FATAL_FAILURE(Drop(6, 6));
    EXPECT_TRUE(IsSet(6)) << "the strip of the new crown takes touches";
    EXPECT_EQ(1, Count());
}

TEST_F(CrownActivityTest, OnTheFirstPlayTheHandDragsAGemOfTheStrip) {
    auto* tutorial = Page()->GetComponent<game::AnimationPlayer>();
    ASSERT_NE(nullptr, tutorial);
    // The hand does not exist straight away, so the test gives it up to two seconds to appear.
    ASSERT_TRUE(session.Engine().RunUntil([&] { return tutorial->Hand() != nullptr; }, 2.0));
    ASSERT_TRUE(tutorial->Hand()->DraggableImage);
    const auto& carried = tutorial->Hand()->DraggableImage->sprite;
    ASSERT_NE(nullptr, carried);
    bool ofTheStrip = false;
    // Which gem the hand picks is left open; its picture is compared with all eight and one match
    // is enough.
    for (int id = 1; id <= 8; ++id) {
        ofTheStrip |= carried == engine::Resources::LoadSprite("Graphics/8_Crown/crown_stone_" +
                                                               std::to_string(id));
    }
    EXPECT_TRUE(ofTheStrip) << "the hand carries a picture of one of the gems";
}

}  // namespace
