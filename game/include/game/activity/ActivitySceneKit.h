#pragma once

#include <string>

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class MiniGameController;

// What every activity scene has: the page on a full-screen canvas, a
// background, the counter plate, the home button and the win window.
struct ActivityScene {
    engine::GameObject* root = nullptr;  // the canvas, carrying the page
    MiniGameController* page = nullptr;
    engine::RectTransform* content = nullptr;  // the 1920 x 1080 design area, centred
};

class ActivitySceneKit {
public:
    // The page and the background; the activity then adds its objects to `content`.
    static ActivityScene Begin(int number, const std::string& background);
    // The counter plate, the home button and the win window, drawn over the activity.
    static void Finish(ActivityScene& scene);
};

}  // namespace game
