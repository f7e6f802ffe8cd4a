/*
 * Checks single items without an inventory: how an id is built, and which events each action
 * raises and in what order. A Journal follows an item and writes its events down as strings for
 * comparison. Drag raises only Moving, and it takes a separate MoveItem call to raise Move, so
 * whoever listens to Moving decides whether the item really follows the finger.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/inventory/ClickableItem.h"
#include "game/inventory/DragableItem.h"
#include "testkit/TestEngine.h"

namespace {

using game::IItem;

// Every event an item raises, in order, as "Event(argument)".
struct Journal {
    std::vector<std::string> events;
    IItem::SpritePtr lastSprite;

    // The handlers capture this, so the journal must stay in place while the item can raise
    // events.
    void Follow(IItem& item) {
        item.Selected().Subscribe([this](IItem*) { events.push_back("Selected"); });
        item.Moving().Subscribe(
            [this](IItem*, glm::vec3 p) { events.push_back("Moving(" + Text(p) + ")"); });
        item.Completed().Subscribe(
            [this](IItem*, glm::vec3 p) { events.push_back("Completed(" + Text(p) + ")"); });
        item.Move().Subscribe([this](glm::vec3 p) { events.push_back("Move(" + Text(p) + ")"); });
        item.SpriteChanged().Subscribe([this](IItem::SpritePtr sprite) {
            lastSprite = sprite;
            events.push_back("SpriteChanged");
        });
    }
    // Cuts the coordinates to whole numbers and leaves out z, so {10, 20, 0} reads "10,20".
    static std::string Text(glm::vec3 p) {
        return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
};

// Two different pictures of the game stand for the strip's and the scene's sprite.
class ItemSpritesTest : public ::testing::Test {
protected:
    // Declared first because members are built in order and the sprites below are loaded while the
    // fixture is being built.
    testkit::TestEngine engine;
    IItem::SpritePtr inventorySprite =
        engine::Resources::LoadSprite("Graphics/3_Rocket/rocket_1_part_1");
    IItem::SpritePtr gameSprite =
        engine::Resources::LoadSprite("Graphics/3_Rocket/rocket_1_part_2");
};

TEST(ItemTest, IdIsThePartDigitsFollowedByTheBaseDigits) {
    struct Case {
        int partId;
        int baseId;
        int id;
    };
    // The digits are joined, not added up: part 1 with base 12 gives 112, where 1 * 10 + 12 would
    // give 22. Part 0 adds no digit, so base 7 stays 7.
    for (Case c :
         {Case{0, 7, 7}, Case{1, 12, 112}, Case{2, 3, 23}, Case{3, 1, 31}, Case{0, 19, 19}}) {
        game::DragableItem item(c.partId, nullptr, c.baseId);
        EXPECT_EQ(c.id, item.Id()) << "part " << c.partId << ", base " << c.baseId;
        EXPECT_EQ(c.partId, item.PartId());
        EXPECT_EQ(c.baseId, item.BaseId());
    }
}

TEST_F(ItemSpritesTest, ADragShowsTheGameSpriteAndTheDropShowsTheInventorySpriteBeforeCompleting) {
    // With missing or identical pictures the sprite checks below would prove nothing.
    ASSERT_TRUE(inventorySprite && gameSprite && inventorySprite != gameSprite);
    game::DragableItem item(inventorySprite, gameSprite, 4);
    Journal journal;
    journal.Follow(item);

    item.BeginDrag();
    EXPECT_EQ(gameSprite, journal.lastSprite);
    item.Drag({10, 20, 0});
    item.MoveItem({11, 21, 0});
    // The strip's picture is restored before Completed is raised, so a listener to Completed
    // already finds it in place.
    item.EndDrag({30, 40, 0});
    EXPECT_EQ(inventorySprite, journal.lastSprite);
    EXPECT_EQ((std::vector<std::string>{"SpriteChanged", "Selected", "Moving(10,20)", "Move(11,21)",
                                        "SpriteChanged", "Completed(30,40)"}),
              journal.events);
    EXPECT_EQ(inventorySprite, item.Sprite());
}

TEST_F(ItemSpritesTest, WithoutAGameSpriteADragKeepsTheInventorySprite) {
    game::DragableItem item(inventorySprite, 1);
    Journal journal;
    journal.Follow(item);
    item.BeginDrag();
    // SpriteChanged is raised even though the picture stays the same; it then carries the
    // inventory sprite.
    EXPECT_EQ((std::vector<std::string>{"SpriteChanged", "Selected"}), journal.events);
    EXPECT_EQ(inventorySprite, journal.lastSprite);
}

TEST(ItemTest, EachKindIgnoresTheOthersActions) {
    game::DragableItem dragable(nullptr, 1);
    game::ClickableItem clickable(nullptr, 2);
    Journal dragged, clicked;
    dragged.Follow(dragable);
    clicked.Follow(clickable);

    // A click means nothing to a draggable item, just as the four drag calls below mean nothing to
    // a clickable one.
    dragable.Click({5, 5, 0});
    clickable.BeginDrag();
    clickable.Drag({1, 1, 0});
    clickable.EndDrag({1, 1, 0});
    clickable.MoveItem({1, 1, 0});
    EXPECT_TRUE(dragged.events.empty());
    EXPECT_TRUE(clicked.events.empty()) << "a clickable item never moves or changes its picture";

    // One click both selects and completes, and Completed carries the point of the click.
    clickable.Click({5, 6, 0});
    EXPECT_EQ((std::vector<std::string>{"Selected", "Completed(5,6)"}), clicked.events);
}

}  // namespace
