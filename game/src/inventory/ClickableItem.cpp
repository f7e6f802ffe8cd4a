/*
 * Makes one press a whole interaction, raising selection and then completion.
 */
#include "game/inventory/ClickableItem.h"

namespace game {

void ClickableItem::Click(glm::vec3 position) {
    Selected().Raise(this);
    Completed().Raise(this, position);
}

}  // namespace game
