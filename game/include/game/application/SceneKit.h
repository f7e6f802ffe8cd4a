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
    // The centre of the design that every screen shows whole (4:3 tablets show just this).
    static constexpr float SafeWidth = 1440.0f;

    // The scale at which the safe area fits the screen: the design height fills 4:3 and wider
    // screens; narrower ones are fitted by width instead, so nothing a child needs is cut off.
    static float CanvasScaleFactor();
    // An overlay canvas scaled by CanvasScaleFactor().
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
