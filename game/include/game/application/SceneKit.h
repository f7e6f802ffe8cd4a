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
}  // namespace engine

namespace game {

// Points of a parent rectangle (0..1 of its size); what is anchored there also turns and
// grows about the same point of its own.
struct Anchor {
    static constexpr glm::vec2 Centre{0.5f, 0.5f};
    static constexpr glm::vec2 TopLeft{0.0f, 1.0f};
    static constexpr glm::vec2 TopRight{1.0f, 1.0f};
    static constexpr glm::vec2 BottomLeft{0.0f, 0.0f};
    static constexpr glm::vec2 BottomRight{1.0f, 0.0f};
};

// Where a rectangle sits on its parent: its anchor, its offset from there and its size, in
// design units.
struct RectDef {
    glm::vec2 anchor = Anchor::Centre;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
};

// An image: its picture from the built-in store ("Graphics/…", no extension; empty: none
// yet) and where it sits.
struct ImageDef {
    std::string picture{};
    glm::vec2 anchor = Anchor::Centre;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 size{100.0f, 100.0f};
};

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
    // The dimming colour behind a window or pop-up.
    static constexpr glm::vec4 VeilColour{0.12f, 0.16f, 0.34f, 0.55f};

    // A rectangle spanning the part of its parent between two anchors.
    static engine::RectTransform* CreateArea(const std::string& name, engine::Transform* parent,
                                             const glm::vec2& anchorMin,
                                             const glm::vec2& anchorMax);
    // A rectangle whose pivot is its anchor.
    static engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent,
                                             const RectDef& def);
    static engine::Image* CreateImage(const std::string& name, engine::Transform* parent,
                                      const ImageDef& def);
    // A picture button that clicks and runs `onClick` on a full tap.
    static engine::Button* CreateButton(const std::string& name, engine::Transform* parent,
                                        const ImageDef& def, std::function<void()> onClick);
    // A full-screen colour that catches every tap behind a window.
    static engine::Image* CreateVeil(engine::Transform* parent,
                                     const glm::vec4& color = VeilColour);
};

}  // namespace game
