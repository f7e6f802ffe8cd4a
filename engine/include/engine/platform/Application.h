#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// Platform services of the running engine: quitting, frame rate, quality,
// focus and pause, the device language and the data folders.
class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // The device's system language as an English name ("French", "English", ...).
    static std::string SystemLanguage();
    static bool IsHeadless();
    static bool HasFocus();
    // Where the game's writable data lives (preferences).
    static std::filesystem::path PersistentDataPath();
    // The built-in store and the read-only data folder.
    static std::filesystem::path ResourcesPath();
    static std::filesystem::path StreamingAssetsPath();
    // Opens an address in the system browser; desktop builds only log it.
    static void OpenURL(const std::string& url);

    static Event<bool>& FocusChanged();
    static Event<bool>& PauseChanged();
};

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
};

// Rendering quality steps, from 0 (lowest) up to LevelCount() - 1.
class QualitySettings {
public:
    static int Level();
    static void SetLevel(int level);
    static void DecreaseLevel();
    static int LevelCount();
};

}  // namespace engine
