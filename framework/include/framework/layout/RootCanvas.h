#pragma once

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace framework {

// The canvas that draws a UI object: the outermost enabled canvas on it or above it.
class RootCanvas {
public:
    static engine::Canvas* Of(const engine::Transform* transform);
    // Its scale factor, 1 without a canvas.
    static float ScaleFactorOf(const engine::Transform* transform);
};

}  // namespace framework
