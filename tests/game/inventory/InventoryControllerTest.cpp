/*
 * Drives inventories through their items' own drag and click calls and checks which events come
 * out and in which order. A Listener turns the events into strings, and most tests compare the
 * whole list, so an extra event fails as surely as a missing one. The drag tests share a small
 * strip in which one base id occurs twice; the later tests fill the activity inventories and check
 * their counts, ids, order and tap handling. A listener has to subscribe before Init to hear the
 * Created event. The last test checks the colour chosen for a sprite name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/inventory/BlenderInventory.h"
#include "game/inventory/BolidInventory.h"
#include "game/inventory/CrownIventory.h"
#include "game/inventory/DragableItem.h"
#include "game/inventory/FoodIventory.h"
#include "game/inventory/InventoryViewer.h"
#include "game/inventory/ParkingInventory.h"
#include "game/inventory/PizzAaInventory.h"
#include "game/inventory/RainbowIventory.h"
#include "game/inventory/RocketsInventory.h"
#include "game/inventory/TrainInventory.h"
#include "testkit/LogCapture.h"

namespace {

using game::IInventory;
using game::IItem;

// Draggable items with the given base ids and no pictures.
class ThreeItems : public game::InventoryController {
protected:
    void FillItems() override {
        // Base id 5 occurs twice on purpose: removal by id then has two candidates, and the test
        // can tell which one went. With no part id, an item's Id() equals its base id, so events
        // read "Selected(5)".
        for (int baseId : {5, 6, 5}) AddItem(std::make_shared<game::DragableItem>(nullptr, baseId));
    }
};

// What the inventory tells its listeners, as "Event(item id)".
struct Listener {
    std::vector<std::string> events;
    // The callback that came with the latest Returned event. The listener only stores it, so a
    // test decides when the item counts as being back.
    std::function<void()> lastCallback;

    // The handlers capture this, so a Listener must stay where it was built and must not be copied
    // or moved while the inventory can still raise events.
    explicit Listener(IInventory& inventory) {
        inventory.InventoryCreated().Subscribe([this](const IInventory::Items& items) {
            events.push_back("Created(" + std::to_string(items.size()) + ")");
        });
        inventory.ItemSelected().Subscribe(
            [this](IItem* i) { events.push_back("Selected(" + Id(i) + ")"); });
        inventory.ItemCompleted().Subscribe(
            [this](IItem* i, glm::vec3) { events.push_back("Completed(" + Id(i) + ")"); });
        inventory.ItemRemoved().Subscribe(
            [this](IItem* i) { events.push_back("Removed(" + Id(i) + ")"); });
        inventory.ItemReturned().Subscribe([this](IItem* i, std::function<void()> callback) {
            events.push_back("Returned(" + Id(i) + ")");
            lastCallback = std::move(callback);
        });
    }
    static std::string Id(IItem* item) { return std::to_string(item->Id()); }
};

// Member order matters: the listener is built from the inventory, so it must be declared after it.
// Both exist before SetUp runs, which is why the Created event raised by Init is already recorded
// when a test starts.
class InventoryControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flag is reached through a static call and outlives a single test, so it is put back
        // before each one.
        game::InventoryViewer::NonInteractable() = false;
        inventory.Init();
    }
    // Looks the item up afresh on each call, so after a removal the same index can mean another
    // item. An index past the end throws instead of reading beyond the list.
    IItem& At(size_t index) { return *inventory.GetItems().at(index); }
    testkit::LogCapture logs;
    ThreeItems inventory;
    Listener listener{inventory};
};

TEST_F(InventoryControllerTest, WhileOneItemIsDraggedNoOtherCanBeSelectedUntilItIsDropped) {
    At(0).BeginDrag();
    // This press comes while item 0 is still held and must leave no trace: the list below has no
    // "Selected(6)".
    At(1).BeginDrag();
    EXPECT_EQ((std::vector<std::string>{"Created(3)", "Selected(5)"}), listener.events);

    // Set by hand so that the check after EndDrag proves the drop itself clears it.
    game::InventoryViewer::NonInteractable() = true;
    At(0).EndDrag({1, 2, 0});
    EXPECT_FALSE(game::InventoryViewer::NonInteractable())
        << "a drop frees every strip for the next press";
    At(1).BeginDrag();
    EXPECT_EQ(
        (std::vector<std::string>{"Created(3)", "Selected(5)", "Completed(5)", "Selected(6)"}),
        listener.events);
}

TEST_F(InventoryControllerTest, OnlyTheDraggedItemFollowsTheFinger) {
    std::vector<glm::vec3> first, second;
    At(0).Move().Subscribe([&](glm::vec3 p) { first.push_back(p); });
    At(1).Move().Subscribe([&](glm::vec3 p) { second.push_back(p); });
    At(0).BeginDrag();
    At(0).Drag({10, 20, 0});
    // Item 1 was never picked up, so its drag must not come back to it as a Move event.
    At(1).Drag({30, 40, 0});
    ASSERT_EQ(1u, first.size());
    EXPECT_EQ(glm::vec3(10, 20, 0), first[0]);
    EXPECT_TRUE(second.empty());
    At(0).EndDrag({10, 20, 0});
    At(0).Drag({50, 60, 0});
    EXPECT_EQ(1u, first.size()) << "after the drop the item no longer follows";
}

TEST_F(InventoryControllerTest, AReturnedItemReArmsTheInventoryOnlyWhenItIsBack) {
    IItem& dragged = At(0);
    dragged.BeginDrag();
    // The return raises Returned(5) and hands over a callback; the drag ends without a Completed
    // event.
    inventory.ReturnItem(&dragged);
    ASSERT_TRUE(listener.lastCallback);
    listener.lastCallback();
    listener.lastCallback();  // once more changes nothing: each item still selects once
    // Items 0 and 2 both have id 5, so the last "Selected(5)" is item 2. Had the second callback
    // subscribed the inventory again, this one press would be listed twice.
    At(2).BeginDrag();
    EXPECT_EQ((std::vector<std::string>{"Created(3)", "Selected(5)", "Returned(5)", "Selected(5)"}),
              listener.events);
    EXPECT_EQ(3u, inventory.GetItems().size()) << "a returned item stays in the strip";
}

TEST_F(InventoryControllerTest,
       RemovingByIdTakesTheFirstItemOfThatBaseAndRemovingAnAbsentItemStillTells) {
    // Kept from before the removal, because positions shift: the strip 5, 6, 5 becomes 6, 5 and
    // the former index 2 is now index 1.
    IItem* third = &At(2);
    inventory.RemoveItem(5);
    ASSERT_EQ(2u, inventory.GetItems().size());
    EXPECT_EQ(third, &At(1)) << "the first item with base id 5 went, the second stayed";
    // No item has base id 9, so nothing is removed and no event is raised.
    inventory.RemoveItem(9);
    EXPECT_EQ(2u, inventory.GetItems().size());

    auto outsider = std::make_shared<game::DragableItem>(nullptr, 8);
    // Removal by pointer differs from removal by id: the item was never in this inventory, yet
    // Removed(8) is still raised.
    inventory.RemoveItem(outsider.get());
    EXPECT_EQ((std::vector<std::string>{"Created(3)", "Removed(5)", "Removed(8)"}),
              listener.events);
}

TEST_F(InventoryControllerTest, ARestrictedInventorySelectsNothingAndAResetOneHearsNothing) {
    inventory.RestrictMouse = true;
    At(0).BeginDrag();
    EXPECT_EQ((std::vector<std::string>{"Created(3)"}), listener.events);
    inventory.RestrictMouse = false;
    // Reset stops the inventory listening but keeps its items, since At(1) still finds one
    // afterwards. Item 1 is used because it has not been pressed before.
    inventory.Reset();
    At(1).BeginDrag();
    At(1).EndDrag({0, 0, 0});
    EXPECT_EQ((std::vector<std::string>{"Created(3)"}), listener.events);
}

// The nine activity inventories: how many items, which base ids, which kind.
struct Table {
    const char* name;
    // A factory rather than an object, so that each inventory is created only when its row is
    // checked.
    std::function<std::unique_ptr<game::InventoryController>()> make;
    size_t count;
    // Base ids run on from here without gaps: the blender's 18 items start at 2 and so end at 19.
    int firstBaseId;
};

TEST(ActivityInventoriesTest, EachFillsItsItemsWithTheirBaseIds) {
    testkit::LogCapture
        logs;  // no resource loader here: the pictures are missing, the items still count
    // The rockets have no row because their strip is shuffled and their items carry part ids,
    // while this loop expects rising base ids and part 0. They have tests of their own below.
    const std::vector<Table> tables = {
        {"parking", [] { return std::make_unique<game::ParkingInventory>(); }, 6, 1},
        {"crown", [] { return std::make_unique<game::CrownIventory>(); }, 8, 1},
        {"train", [] { return std::make_unique<game::TrainInventory>(); }, 9, 1},
        {"rainbow", [] { return std::make_unique<game::RainbowIventory>(); }, 7, 1},
        {"food", [] { return std::make_unique<game::FoodIventory>(); }, 9, 1},
        {"pizza", [] { return std::make_unique<game::PizzAaInventory>(); }, 12, 1},
        {"bolid", [] { return std::make_unique<game::BolidInventory>(); }, 4, 1},
        {"blender", [] { return std::make_unique<game::BlenderInventory>(); }, 18, 2},
    };
    for (const Table& table : tables) {
        auto inventory = table.make();
        inventory->Init();
        const auto& items = inventory->GetItems();
        // Stops at a wrong count, because the ids checked next would then say little.
        ASSERT_EQ(table.count, items.size()) << table.name;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(table.firstBaseId + static_cast<int>(i), items[i]->BaseId())
                << table.name << " item " << i;
            EXPECT_EQ(0, items[i]->PartId()) << table.name;
        }
    }
}

TEST(ActivityInventoriesTest, ABlenderFruitIsTakenByATapAndLocksNothing) {
    testkit::LogCapture logs;
    game::BlenderInventory blender;
    blender.Init();
    // Subscribed after Init, so the expected list holds no Created event.
    Listener listener(blender);
    blender.GetItems()[0]->Click({0, 0, 0});
    // The second tap follows at once, with nothing done to finish the first. It would go unheard
    // if a tap locked the strip as a drag does.
    blender.GetItems()[1]->Click({0, 0, 0});
    EXPECT_EQ((std::vector<std::string>{"Completed(2)", "Completed(3)"}), listener.events)
        << "a tap raises no selection and leaves the other fruits free";
}

// Fills the inventory and returns the item ids in strip order. The inventory belongs to the
// caller, who can go on to look at the same items.
std::vector<int> FillOrder(game::RocketsInventory& inventory) {
    inventory.Init();
    std::vector<int> ids;
    for (const auto& item : inventory.GetItems()) ids.push_back(item->Id());
    return ids;
}

TEST(ActivityInventoriesTest, RocketPartsAreNineDistinctItemsInANewOrderAtEachFill) {
    testkit::LogCapture logs;
    // The tens digit is the part and the units digit the rocket: 23 is part 2 of rocket 3.
    const std::set<int> allParts = {11, 12, 13, 21, 22, 23, 31, 32, 33};
    game::RocketsInventory first;
    std::vector<int> order = FillOrder(first);
    // Compared as sets because the order differs from fill to fill.
    EXPECT_EQ(allParts, std::set<int>(order.begin(), order.end()));
    for (const auto& item : first.GetItems()) {
        EXPECT_EQ(item->Id(), item->PartId() * 10 + item->BaseId());
        EXPECT_EQ(game::RocketsInventory::PartSpritePath(item->BaseId(), item->PartId()),
                  "Graphics/3_Rocket/rocket_" + std::to_string(item->BaseId()) + "_part_" +
                      std::to_string(item->PartId()));
    }
    // One fill in 9! keeps the order; five more fills that all match the first would mean no
    // shuffle.
    bool differs = false;
    // Stops at the first fill whose order differs; each fill on the way must still hold all the
    // parts.
    for (int fill = 0; fill < 5 && !differs; ++fill) {
        game::RocketsInventory again;
        std::vector<int> next = FillOrder(again);
        EXPECT_EQ(allParts, std::set<int>(next.begin(), next.end()));
        differs = next != order;
    }
    EXPECT_TRUE(differs) << "the strip shows the parts in the same order every time";
}

TEST(ActivityInventoriesTest, RemovingARocketByItsIdTakesItsFirstPartInStripOrder) {
    testkit::LogCapture logs;
    game::RocketsInventory inventory;
    inventory.Init();
    // The strip is shuffled, so the item expected to go has to be looked up before the removal.
    auto firstOfRocketTwo = std::find_if(inventory.GetItems().begin(), inventory.GetItems().end(),
                                         [](const auto& item) { return item->BaseId() == 2; });
    ASSERT_NE(inventory.GetItems().end(), firstOfRocketTwo);
    // After the removal this pointer is only compared, never followed, as the item may no longer
    // exist.
    IItem* expected = firstOfRocketTwo->get();
    IItem* removed = nullptr;
    inventory.ItemRemoved().Subscribe([&](IItem* item) { removed = item; });
    inventory.RemoveItem(2);
    EXPECT_EQ(expected, removed);
    // Nine parts less one: the other two parts of rocket 2 stay in the strip.
    EXPECT_EQ(8u, inventory.GetItems().size());
}

}  // namespace

namespace {

TEST(InventoryViewerColourTest, ARemovedFruitTintsTheJuiceByItsSpriteName) {
    struct Case {
        const char* sprite;
        glm::vec4 colour;
    };
    // The four fruits have colours of their own, while a name such as rocket_1_part_1 gets the
    // fallback colour. The comparison is exact in all four components.
    for (Case c :
         {Case{"orange", {0.055f, 0.03f, 0.0f, 2.0f}}, Case{"apple", {0.02f, 0.055f, 0.0f, 2.0f}},
          Case{"banana", {0.055f, 0.055f, 0.0f, 2.0f}}, Case{"cherry", {0.055f, 0.0f, 0.0f, 2.0f}},
          Case{"rocket_1_part_1", {0.03f, 0.055f, 0.03f, 2.0f}},
          Case{"", {0.03f, 0.055f, 0.03f, 2.0f}}}) {
        EXPECT_EQ(c.colour, game::InventoryViewer::ColorOf(c.sprite)) << c.sprite;
    }
}

}  // namespace
