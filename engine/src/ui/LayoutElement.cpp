/*
 * Gives a layout the size to use for a child: its own size, with width and height each overridden
 * by an enabled LayoutElement's value unless that is negative; zero counts as set.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace engine {

glm::vec2 LayoutElement::PreferredSizeOf(const RectTransform& child) {
    glm::vec2 size = child.Size();
    const LayoutElement* element = child.GetComponent<LayoutElement>();
    if (!element || !element->IsEnabled()) return size;
    if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    return size;
}

}  // namespace engine
