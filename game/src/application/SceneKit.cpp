/*
 * Builds the basic UI objects from which scenes are put together. The helpers stack: CreateButton
 * starts from CreateImage, which starts from CreateRect, so position, size and anchor are handled
 * in one place. Each helper returns the new component or object for the caller to adjust further,
 * and all but the canvas are created under a given parent.
 */
#include "game/application/SceneKit.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/layout/Stretch.h"
#include "game/sound/ClickSound.h"

namespace game {

float SceneKit::CanvasScaleFactor() {
    return framework::Stretch::FindLayoutScaleCoefficient({SafeWidth, DesignHeight});
}

engine::GameObject* SceneKit::CreateCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* object = engine::GameObject::CreateUI(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    // Taken once, at creation; nothing here updates the factor afterwards.
    canvas->scaleFactor = CanvasScaleFactor();
    canvas->FitToScreen();
    return object;
}

engine::RectTransform* SceneKit::CreateRect(const std::string& name, engine::Transform* parent,
                                            const RectDef& def) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    // Both anchors and the pivot share one point, so sizeDelta is the plain size and the position
    // is measured from that point of the parent. With anchor (1, 0.5) and position (-20, 0) the
    // right edge lies 20 units inside the parent's right edge.
    rect->anchorMin = def.anchor;
    rect->anchorMax = def.anchor;
    rect->pivot = def.anchor;
    rect->anchoredPosition = def.position;
    rect->sizeDelta = def.size;
    return rect;
}

engine::RectTransform* SceneKit::CreateArea(const std::string& name, engine::Transform* parent,
                                            const glm::vec2& anchorMin,
                                            const glm::vec2& anchorMax) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    // With no extra size the rectangle is exactly the span between the anchors: (0, 0) to (0.5, 1)
    // covers half the parent's width at its full height, and follows when the parent is resized.
    rect->sizeDelta = {0.0f, 0.0f};
    return rect;
}

engine::Image* SceneKit::CreateImage(const std::string& name, engine::Transform* parent,
                                     const ImageDef& def) {
    engine::RectTransform* rect = CreateRect(
        name, parent, {.anchor = def.anchor, .position = def.position, .size = def.size});
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    // An empty picture name skips the load and leaves the image without a sprite.
    if (!def.picture.empty()) image->sprite = engine::Resources::LoadSprite(def.picture);
    return image;
}

engine::Button* SceneKit::CreateButton(const std::string& name, engine::Transform* parent,
                                       const ImageDef& def, std::function<void()> onClick) {
    engine::Image* image = CreateImage(name, parent, def);
    auto* button = image->GetGameObject()->AddComponent<engine::Button>();
    // On the same object as the button, so that the press that reaches the button also reaches the
    // sound.
    image->GetGameObject()->AddComponent<ClickSound>();
    // An empty function is not subscribed, so a caller may pass none and subscribe to onClick
    // later.
    if (onClick) button->onClick.Subscribe(std::move(onClick));
    return button;
}

engine::Image* SceneKit::CreateVeil(engine::Transform* parent, const glm::vec4& color) {
    engine::GameObject* object = engine::GameObject::CreateUI("Veil", parent);
    auto* rect = static_cast<engine::RectTransform*>(object->GetTransform());
    // Far larger than any screen, so the veil covers everything whatever its parent's size.
    rect->sizeDelta = {DesignWidth * 4, DesignHeight * 4};
    auto* image = object->AddComponent<engine::Image>();
    // No sprite is set; the colour, with its alpha, makes the whole look of the veil.
    image->color = color;
    return image;
}

}  // namespace game
