#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"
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
    };
    GameSession();
    explicit GameSession(const Options& options);
    // A device with this system language, and (when given) that data folder.
    explicit GameSession(const std::string& systemLanguage, const std::filesystem::path& dataDir = {});

    TestEngine& Engine() { return *engine_; }
    LogCapture& Logs() { return engine_->Logs(); }
    // Runs until the page of that scene is entered and active; false after 15 s.
    bool WaitForPage(const std::string& sceneName, double maxSeconds = 15.0);
    // The main menu is active and the splash page has gone: a child can tap.
    bool WaitForMenu();
    framework::NavigationControl* CurrentPage() const;
    void PressBack();
    // A finger's press and release on the first active object of that name; false when
    // there is none on screen.
    bool Tap(const std::string& objectName);

private:
    std::unique_ptr<TestEngine> engine_;
};

}  // namespace testkit
