#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Event.h"

namespace engine {
class Sprite;
}

namespace game {

// One thing the child takes out of an inventory strip. Positions are screen pixels: the
// strip lives on a screen-overlay canvas.
class IItem {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    virtual ~IItem() = default;

    // The child started dragging it (or tapped a clickable item).
    virtual engine::Event<IItem*>& Selected() = 0;
    // The finger moved while dragging, to this position.
    virtual engine::Event<IItem*, glm::vec3>& Moving() = 0;
    // The child finished with it at this position (a drop or a tap).
    virtual engine::Event<IItem*, glm::vec3>& Completed() = 0;
    // Its view should stand at this position.
    virtual engine::Event<glm::vec3>& Move() = 0;
    // Its view should show this sprite.
    virtual engine::Event<SpritePtr>& SpriteChanged() = 0;

    // The part of a composite target (1, 2, 3 for a rocket's parts); 0 when not given.
    virtual int PartId() const = 0;
    // The kind, compared with the activity's targets.
    virtual int BaseId() const = 0;
    // The decimal digits of PartId followed by those of BaseId; unique within an inventory.
    virtual int Id() const = 0;
    // The sprite shown in the strip.
    virtual SpritePtr Sprite() const = 0;
    // Where its view stood when the child took it.
    virtual glm::vec3 StartPosition() const = 0;
    virtual void SetStartPosition(glm::vec3 position) = 0;

    virtual void BeginDrag() = 0;
    virtual void Drag(glm::vec3 position) = 0;
    virtual void EndDrag(glm::vec3 position) = 0;
    virtual void MoveItem(glm::vec3 position) = 0;
    virtual void Click(glm::vec3 position) = 0;
};

}  // namespace game
