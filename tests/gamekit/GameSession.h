#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "GameActivities.h"
#include "engine/core/Engine.h"
#include "game/scripting/Finger.h"
#include "testkit/TestEngine.h"

namespace framework {
class NavigationControl;
}

namespace testkit {

// The whole game, started headless the way the app starts it: the application
// scene first, then whatever it loads.
class GameSession {
public:
    struct Options {
        std::string systemLanguage = "English";
        std::filesystem::path dataDir{};    // empty: a fresh temporary folder
        std::filesystem::path assetsDir{};  // empty: the game's assets
        int width = 1920;
        int height = 1080;
        // The activities with scenes of their own; the other numbers get placeholders.
        game::ActivityTable activities = game::GameActivities();
    };
    GameSession();
    explicit GameSession(const Options& options);
    // A device with this system language, and (when given) that data folder.
    explicit GameSession(const std::string& systemLanguage,
                         const std::filesystem::path& dataDir = {});

    TestEngine& Engine() { return *engine_; }
    LogCapture& Logs() { return engine_->Logs(); }
    // Runs until the page of that scene is entered and active; false after 15 s.
    bool WaitForPage(const std::string& sceneName, double maxSeconds = 15.0);
    // The main menu is active and the splash page has gone: a child can tap.
    bool WaitForMenu();
    framework::NavigationControl* CurrentPage() const;
    void PressBack();
    // Navigates to activity `number` as the level selection does and waits until its page
    // is active; false when it did not open.
    bool OpenActivity(int number);

    // The finger's gestures on the first active object of a name (false when there is none
    // on screen) or at a screen point; each runs until the gesture is over.
    bool Tap(const std::string& objectName);
    void TapAt(const glm::vec2& point);
    bool Hold(const std::string& objectName, double seconds);
    bool Drag(const std::string& fromName, const std::string& toName);
    void DragAt(const glm::vec2& from, const glm::vec2& to);
    // A finger that stays down: press, move while held, and release later.
    bool Press(const std::string& objectName);
    bool MoveTo(const std::string& objectName);
    void MoveToPoint(const glm::vec2& point);
    void Release();
    game::Finger& GetFinger() { return finger_; }

private:
    // Runs frames until the finger's gestures are over.
    void RunFinger();

    std::unique_ptr<TestEngine> engine_;
    game::Finger finger_;
};

}  // namespace testkit
