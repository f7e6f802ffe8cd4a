/*
 * Keeps an item's state behind the IItem interface and hands out its events by reference, so
 * subscribers and derived classes share the same event objects. The fields are private, so a
 * derived class reaches the events and sprites through the accessors.
 */
#pragma once

#include "game/inventory/IItem.h"

namespace game {

// The common item: its identifiers, sprites and events. Its actions do nothing; the
// draggable and clickable kinds give them meaning.
class Item : public IItem {
public:
    Item(int partId, SpritePtr inventorySprite, int baseId);
    Item(SpritePtr inventorySprite, int baseId);
    Item(SpritePtr inventorySprite, SpritePtr gameSprite, int baseId);

    engine::Event<IItem*>& Selected() override { return selected_; }
    engine::Event<IItem*, glm::vec3>& Moving() override { return moving_; }
    engine::Event<IItem*, glm::vec3>& Completed() override { return completed_; }
    engine::Event<glm::vec3>& Move() override { return move_; }
    engine::Event<SpritePtr>& SpriteChanged() override { return spriteChanged_; }

    int PartId() const override { return partId_; }
    int BaseId() const override { return baseId_; }
    int Id() const override;
    // Callers of the interface get the inventory sprite; the game sprite is open to derived
    // classes only, through GameSprite().
    SpritePtr Sprite() const override { return inventorySprite_; }
    glm::vec3 StartPosition() const override { return startPosition_; }
    // Only stores the position: no event is raised, so listeners are not told.
    void SetStartPosition(glm::vec3 position) override { startPosition_ = position; }

    // Empty bodies let a derived class override just the gestures it needs.
    void BeginDrag() override {}
    void Drag(glm::vec3) override {}
    void EndDrag(glm::vec3) override {}
    void MoveItem(glm::vec3) override {}
    void Click(glm::vec3) override {}

protected:
    SpritePtr InventorySprite() const { return inventorySprite_; }
    SpritePtr GameSprite() const { return gameSprite_; }

private:
    engine::Event<IItem*> selected_;
    engine::Event<IItem*, glm::vec3> moving_;
    engine::Event<IItem*, glm::vec3> completed_;
    engine::Event<glm::vec3> move_;
    engine::Event<SpritePtr> spriteChanged_;
    // Two of the three constructors take no part id to replace this 0.
    int partId_ = 0;
    int baseId_ = 0;
    SpritePtr inventorySprite_;
    SpritePtr gameSprite_;
    glm::vec3 startPosition_{0.0f};
};

}  // namespace game
