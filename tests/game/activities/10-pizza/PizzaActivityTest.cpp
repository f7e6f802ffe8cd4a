/*
 * Plays activity 10 with a scripted finger and checks the result in the scene: where the toppings
 * are, the count, the sounds, the log, the baking and the win window. DropAt does most of the
 * dragging, turning an offset from the middle of the pizza into a screen point, and Shown, Hidden
 * and InStrip then read the outcome from objects found by name. Game time moves on through the
 * session, so a timing check depends on the seconds already spent, including the one second inside
 * DropAt. Tests of the tenth topping call PutOnNine first and then place the last one themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "10-pizza/PizzaIngredientController.h"
#include "10-pizza/PizzaInteractableController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/scripting/Finger.h"
#include "gamekit/ActivityFixture.h"

using engine::GameObject;

namespace {

// Calls can be nested to number two levels: 3 and then 2 give "Topping_3" and from that
// "Topping_3_Piece_2".
std::string Numbered(const std::string& prefix, int number) {
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

// Where the scripted toppings go, from the middle of the pizza in screen pixels (1920 x 1080):
// ten spots, each off the pieces of the toppings before it.
constexpr std::array<glm::vec2, 10> kFreeSpots = {{{0, 0},
                                                   {-160, 120},
                                                   {160, 120},
                                                   {-160, -120},
                                                   {160, -120},
                                                   {0, 200},
                                                   {0, -200},
                                                   {-220, 0},
                                                   {220, 0},
                                                   {100, -180}}};

// The pizza of activity 10, played by the test's finger. Item_N is topping N of the strip,
// Topping_N its pieces on the pizza.
class PizzaActivityTest : public testkit::ActivityFixture<10, game::PizzaInteractableController> {
protected:
    // Looked up afresh at each call. An object named "Pizza" must have a centre on screen, because
    // the optional is dereferenced directly.
    static glm::vec2 PizzaCentre() { return *game::Finger::CentreOf("Pizza"); }
    static GameObject* Topping(int kind) { return GameObject::Find(Numbered("Topping_", kind)); }
    // Null when no object has that name. Shown and Hidden read the colour straight away, so they
    // need all three pieces in the scene.
    static engine::Image* Piece(int kind, int piece) {
        GameObject* object =
            GameObject::Find(Numbered(Numbered("Topping_", kind) + "_Piece_", piece));
        return object ? object->GetComponent<engine::Image>() : nullptr;
    }
    // Visible means exactly opaque white on all three pieces. A topping with mixed or half-faded
    // pieces is neither Shown nor Hidden, so one is not the negation of the other.
    static bool Shown(int kind) {
        for (int piece = 1; piece <= 3; ++piece) {
            if (Piece(kind, piece)->color != glm::vec4(1.0f)) return false;
        }
        return true;
    }
    // Hidden pieces are told by a colour of all zeros, not by being inactive, so they must still
    // be found by name.
    static bool Hidden(int kind) {
        for (int piece = 1; piece <= 3; ++piece) {
            if (Piece(kind, piece)->color != glm::vec4(0.0f)) return false;
        }
        return true;
    }
    // Tests the parent as well as the item: a topping that still exists but hangs under another
    // object does not count as being in the strip.
    static bool InStrip(int kind) {
        GameObject* item = Item(kind);
        return item && item->GetTransform()->Parent()->GetGameObject()->Name() == "InventoryGrid";
    }
    static engine::Image* PizzaHot() {
        return GameObject::Find("PizzaHot")->GetComponent<engine::Image>();
    }
    // Lets topping `kind` go at `offset` from the middle of the pizza, then lets a returned
    // topping glide home.
    void DropAt(int kind, const glm::vec2& offset) {
        // The order of the strip changes when toppings leave or return, so the start of the drag
        // is looked up just before it.
        std::optional<glm::vec2> from = game::Finger::CentreOf(Numbered("Item_", kind));
        ASSERT_TRUE(from) << "Item_" << kind << " is not on screen";
        session.DragAt(*from, PizzaCentre() + offset);
        session.Engine().Seconds(1.0);
    }
    // Tops the pizza with toppings 2 to 10 at the first nine free spots.
    void PutOnNine() {
        // Topping i + 2 goes to spot i: topping 2 to spot 0, up to topping 10 at spot 8. Spot 9
        // and toppings 1, 11 and 12 stay free for the caller. The wrapper is needed because a
        // failed ASSERT in DropAt returns from DropAt alone.
        for (int i = 0; i < 9; ++i) ASSERT_NO_FATAL_FAILURE(DropAt(i + 2, kFreeSpots[i]));
        ASSERT_EQ(9, Count());
    }
};

TEST_F(PizzaActivityTest, AToppingOnAFreeSpotIsPutOnThereAndCountsOnce) {
    ASSERT_EQ(12u, Controller()->Ingredients().size());
    for (int kind = 1; kind <= 12; ++kind) {
        EXPECT_TRUE(InStrip(kind)) << "topping " << kind;
        EXPECT_TRUE(Hidden(kind)) << "topping " << kind << " starts off the pizza";
    }
    const glm::vec2 spot = PizzaCentre() + glm::vec2(-120, 90);
    std::optional<glm::vec2> from = game::Finger::CentreOf("Item_6");
    ASSERT_TRUE(from);
    // Dragged directly instead of through DropAt, so that the checks below see the state right
    // after the release, with no extra second gone by.
    session.DragAt(*from, spot);
    EXPECT_TRUE(Shown(6));
    const glm::vec3 where = Topping(6)->GetTransform()->Position();
    EXPECT_NEAR(spot.x, where.x, 1.0f) << "the pieces lie where the topping was let go";
    EXPECT_NEAR(spot.y, where.y, 1.0f);
    EXPECT_EQ(nullptr, Item(6)) << "the topping left the strip";
    EXPECT_EQ(1, Plays("Sounds/Effects/topping_grab"));
    EXPECT_EQ(1, Plays("Sounds/Effects/topping_place"));
    EXPECT_EQ(1, Count());
    // A second later the count and its log line must still stand at one, which would show a
    // placement reported twice.
    session.Engine().Seconds(1.0);
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, session.Logs().Count("Counter shows 1"));
    for (int kind = 1; kind <= 12; ++kind) {
        if (kind == 6) continue;
        EXPECT_TRUE(Hidden(kind)) << "topping " << kind;
    }
}

TEST_F(PizzaActivityTest, AToppingLetGoOnAPieceAlreadyThereGoesBack) {
    ASSERT_NO_FATAL_FAILURE(DropAt(3, {0, 0}));
    ASSERT_EQ(1, Count());
    // The very same spot, and each of the pieces put on there (a returned topping goes to the
    // end of the strip, so every try takes the next one).
    ASSERT_NO_FATAL_FAILURE(DropAt(4, {0, 0}));
    for (int piece = 1; piece <= 3; ++piece) {
        // Pieces 1, 2 and 3 are tried with toppings 5, 6 and 7, since topping 4 was used up by the
        // try just before.
        const std::string item = Numbered("Item_", 4 + piece);
        const std::string name = Numbered("Topping_3_Piece_", piece);
        ASSERT_TRUE(session.Drag(item, name)) << name;
        session.Engine().Seconds(1.0);
    }
    for (int kind = 4; kind <= 7; ++kind) {
        EXPECT_TRUE(InStrip(kind)) << "topping " << kind;
        EXPECT_TRUE(Hidden(kind)) << "topping " << kind;
    }
    EXPECT_EQ(1, Count());
    EXPECT_EQ(1, Plays("Sounds/Effects/topping_place"));
    // Topping 3 makes one pick-up, topping 4 the second and toppings 5 to 7 the other three; of
    // these five, topping 3 alone was placed.
    EXPECT_EQ(5, Plays("Sounds/Effects/topping_grab")) << "every pick-up is heard";
    // Beside the pieces the pizza is still free.
    ASSERT_NO_FATAL_FAILURE(DropAt(8, {0, -200}));
    EXPECT_TRUE(Shown(8));
    EXPECT_EQ(2, Count());
}

TEST_F(PizzaActivityTest, AToppingLetGoBesideThePizzaGoesBackQuietly) {
    struct Case {
        const char* where;
        glm::vec2 offset;
    };
    const Case cases[] = {
        {"on the crust", {0, 300}},
        {"on the cloth", {-480, 300}},
        {"on the strip", {0, -505}},
    };
    for (const Case& c : cases) {
        // The same topping is used for all cases, so it has to be back in the strip before the
        // next one starts; the second waited in DropAt gives it that time.
        ASSERT_NO_FATAL_FAILURE(DropAt(4, c.offset));
        EXPECT_TRUE(InStrip(4)) << c.where;
        EXPECT_TRUE(Hidden(4)) << c.where;
    }
    EXPECT_EQ(0, Count());
    EXPECT_EQ(0, Plays("Sounds/Effects/topping_place"));
    // A drop beside the pizza is an ordinary miss and leaves no message, unlike the drop in the
    // next test, which hits the pizza's area but no picture.
    EXPECT_FALSE(session.Logs().Contains("failed to interact"));
}

TEST_F(PizzaActivityTest, ADropOnThePizzaOverNoPictureGoesBackAndIsLogged) {
    // The dough is not hit-testable here: only the drop area says the pizza is there.
    GameObject::Find("Pizza")->GetComponent<engine::Image>()->raycastTarget = false;
    ASSERT_NO_FATAL_FAILURE(DropAt(8, {150, 0}));
    EXPECT_TRUE(InStrip(8));
    EXPECT_TRUE(Hidden(8));
    EXPECT_EQ(0, Count());
    EXPECT_EQ(1, session.Logs().Count("Pizza interactable controller: failed to interact"));
}

TEST_F(PizzaActivityTest, AToppingTheSceneHasNoPlaceForStaysInTheStrip) {
    // The id ties the pieces on the pizza to a kind of topping. With 0 here nothing answers for
    // kind 7, and the log names the kind that was looked for.
    Topping(7)->GetComponent<game::PizzaIngredientController>()->id = 0;
    ASSERT_NO_FATAL_FAILURE(DropAt(7, {0, 0}));
    EXPECT_TRUE(InStrip(7));
    EXPECT_EQ(0, Count());
    EXPECT_EQ(1, session.Logs().Count("no topping of kind 7"));
}

TEST_F(PizzaActivityTest, TheTenthToppingLocksTheStripAndBakesThePizzaBeforeTheWinWindow) {
    ASSERT_NO_FATAL_FAILURE(PutOnNine());
    EXPECT_EQ(0.0f, PizzaHot()->color.a);
    std::optional<glm::vec2> from = game::Finger::CentreOf("Item_11");
    ASSERT_TRUE(from);
    // DropAt would use up the first second of the baking, so the tenth topping is dragged directly
    // and the times below count from its release.
    session.DragAt(*from, PizzaCentre() + kFreeSpots[9]);
    ASSERT_EQ(10, Count());
    EXPECT_TRUE(Controller()->Inventory().RestrictMouse);
    EXPECT_FALSE(engine::EventSystem::IsEnabled()) << "no touches while the pizza bakes";

    // The checks fall at about 1.0, 1.9 and 2.2 seconds. Opacity grows by 0.5 a second, so it is
    // near 0.5, then 0.95, then held at exactly 1. The win window, due at about 3 seconds, has
    // until 2.2 + 1.2 = 3.4.
    session.Engine().Seconds(1.0);
    EXPECT_NEAR(0.5f, PizzaHot()->color.a, 0.05f) << "half baked after a second";
    session.Engine().Seconds(0.9);
    EXPECT_LT(PizzaHot()->color.a, 1.0f);
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow"));
    session.Engine().Seconds(0.3);
    EXPECT_EQ(1.0f, PizzaHot()->color.a) << "fully baked at about two seconds, and no brighter";
    EXPECT_EQ(nullptr, GameObject::Find("WinWindow")) << "the win window waits a second";
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return GameObject::Find("WinWindow") != nullptr; }, 1.2));
    EXPECT_TRUE(engine::EventSystem::IsEnabled());

    // The two toppings left cannot be picked up any more.
    const int grabs = Plays("Sounds/Effects/topping_grab");
    ASSERT_NO_FATAL_FAILURE(DropAt(1, {-100, 200}));
    EXPECT_TRUE(InStrip(1));
    EXPECT_TRUE(Hidden(1));
    EXPECT_EQ(grabs, Plays("Sounds/Effects/topping_grab"));
    EXPECT_EQ(10, Count());
}

TEST_F(PizzaActivityTest, WithoutBakedPizzaOrSoundsTheWinStillComes) {
    Controller()->pizzaHot = nullptr;
    Controller()->grab = nullptr;
    Controller()->ingredientPlace = nullptr;
    ASSERT_NO_FATAL_FAILURE(PutOnNine());
    ASSERT_NO_FATAL_FAILURE(DropAt(11, kFreeSpots[9]));
    EXPECT_EQ(10, Count());
    EXPECT_EQ(0, Plays("Sounds/Effects/topping_grab"));
    EXPECT_EQ(0, Plays("Sounds/Effects/topping_place"));
    // DropAt has already spent one second, so the window must come within 2.5 seconds of the tenth
    // topping. That is less than the usual three: without the baked picture the win does not wait
    // out the whole bake.
    ASSERT_TRUE(
        session.Engine().RunUntil([] { return GameObject::Find("WinWindow") != nullptr; }, 1.5));
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
}

TEST_F(PizzaActivityTest, BackWhileThePizzaBakesLeavesTouchesOn) {
    ASSERT_NO_FATAL_FAILURE(PutOnNine());
    ASSERT_NO_FATAL_FAILURE(DropAt(11, kFreeSpots[9]));
    ASSERT_FALSE(engine::EventSystem::IsEnabled());
    session.PressBack();
    ASSERT_TRUE(session.WaitForMenu());
    // The event system's switch is shared by all pages, so leaving in the middle of the bake has
    // to turn it back on or the menu would take no touches.
    EXPECT_TRUE(engine::EventSystem::IsEnabled());
    EXPECT_EQ(0, session.Logs().Count("[error]"));
}

}  // namespace
