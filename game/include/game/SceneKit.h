#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}

namespace game {

// Building blocks of the game's scenes, laid out for a 1920 x 1080 design screen.
class SceneKit {
public:
    static constexpr float DesignWidth = 1920.0f;
    static constexpr float DesignHeight = 1080.0f;

    // An overlay canvas scaled so that the design height fills the screen.
    static engine::GameObject* CreateCanvas(const std::string& name, int sortingOrder = 0);
    // A rectangle anchored at `anchor` (0..1 of the parent) with the same pivot.
    static engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent,
                                             const glm::vec2& anchor, const glm::vec2& position,
                                             const glm::vec2& size);
    // An image of a picture from the built-in store ("Graphics/…", no extension).
    static engine::Image* CreateImage(const std::string& name, engine::Transform* parent,
                                      const std::string& picture, const glm::vec2& anchor,
                                      const glm::vec2& position, const glm::vec2& size);
    // A picture button that runs `onClick` on a full tap.
    static engine::Button* CreateButton(const std::string& name, engine::Transform* parent,
                                        const std::string& picture, const glm::vec2& anchor,
                                        const glm::vec2& position, const glm::vec2& size,
                                        std::function<void()> onClick);
    // A full-screen colour that catches every tap behind a window.
    static engine::Image* CreateVeil(engine::Transform* parent, const glm::vec4& color);
};

}  // namespace game
