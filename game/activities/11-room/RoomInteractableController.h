#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/activity/InteractableController.h"

namespace engine {
class Image;
}

namespace framework {
class Storyboard;
}

namespace game {

class ObjectRoomController;

// Activity 11: a dark room seen through a spot of light that follows the finger. Each object
// the finger slides over is found and counts; for a moment only the found objects stay in
// sight, then the others fade back. At the win the light widens over the whole room.
class RoomInteractableController : public InteractableController {
public:
    // Seconds during which only the found objects are in sight after a find.
    static constexpr double DELAY_OBJECT_PREVIEW = 0.5;
    // Seconds of the fade of the hidden objects back into sight.
    static constexpr double FADE_SECONDS = 0.5;
    // Seconds from a find to the hiding of the objects not yet found.
    static constexpr double PREVIEW_START = 0.1;
    // Seconds the light widens at the win before the win window.
    static constexpr double EXPAND_SECONDS = 2.0;
    // The light grows by this many times its starting size each second while it widens.
    static constexpr float EXPAND_RATE = 10.0f;
    static constexpr int EXPAND_MAX_FRAMES = 1000;

    // The light spot, an alpha mask that follows the finger.
    engine::Ref<engine::Image> maskImage;
    // The lit room inside the spot, held still on the screen while the spot moves over it.
    engine::Ref<engine::Image> backImage;
    // The lit pictures of the objects inside the spot, in the order of the objects.
    std::vector<engine::Ref<engine::GameObject>> interactableObjectsLight;
    // How far the room is held above the screen's centre (screen pixels).
    glm::vec2 screenOffset{0.0f};
    // Where the lit room is held (screen pixels).
    glm::vec2 centerPosition{0.0f};

    // The shift of the room above the centre for a screen: none on 4:3, growing with the
    // width to 160 pixels at a width 2.05 times the height.
    static glm::vec2 ScreenOffsetFor(float width, float height);
    void CalcScreenOffset();
    // Starts the short preview in which only the found objects are in sight.
    void OnObjectFound();
    // Hides the objects not yet found at once, or fades them back into sight.
    void ObjectSwitcher(bool show);
    void TransperancyAnimation(engine::Image* image, bool show, bool force);
    void FinishGame();
    bool GameCompleted() const { return _gameCompleted; }

protected:
    void OnStartGame() override;
    void OnPlayFinishAnimation() override;
    void OnDestroy() override;

private:
    engine::Routine MoveLight();
    engine::Routine PreviewFindedObject();
    engine::Routine ExpandMask();
    engine::Routine WaitForShowingAllObjects();
    // Where the light stands: under the finger once the child has touched the screen, in the
    // middle of the screen before.
    glm::vec2 LightPosition();
    void UnsubscribeObjects();

    std::vector<engine::Ref<ObjectRoomController>> _roomControllers;
    std::vector<engine::Ref<engine::Image>> _roomImages;
    engine::Ref<framework::Storyboard> _roomObjectsStoryboard;
    bool _gameCompleted = false;
    bool _fingerSeen = false;
};

}  // namespace game
