// Figures for the game's speed, headless at 1920 x 1080. They are printed, not judged.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "GameActivities.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/application/EntryPointBase.h"
#include "framework/navigation/NavigationControllerBase.h"
#include "framework/navigation/PageBase.h"
#include "game/application/CustomNavigationController.h"
#include "game/application/GameScenes.h"
#include "game/scripting/Finger.h"
#include "library/effects/SpriteAnimator.h"

namespace {

std::filesystem::path BenchDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "count-along-bench";
    std::filesystem::remove_all(dir);
    return dir;
}

std::unique_ptr<engine::Engine> StartGame() {
    engine::EngineConfig config;
    config.headless = true;
    config.width = 1920;
    config.height = 1080;
    config.dataDir = BenchDataDir();
    config.assetsDir = COUNT_ALONG_ASSETS_DIR;
    config.systemLanguage = "English";
    auto engine =
        std::make_unique<engine::Engine>(config, game::CreateSceneRegistry(game::GameActivities()));
    engine->Scenes().LoadScene(game::kApplicationSceneName);
    return engine;
}

bool PageActive(const std::string& sceneName) {
    auto* navigation = framework::EntryPointBase::NavigationController();
    auto* page = navigation ? dynamic_cast<framework::PageBase*>(navigation->ActivPage()) : nullptr;
    return page && page->IsActiv && page->GetLink().SceneName == sceneName;
}

void RunUntilPage(engine::Engine& engine, const std::string& sceneName) {
    for (int frame = 0; frame < 60 * 20 && !PageActive(sceneName); ++frame) engine.Frame();
}

// Wall time from an empty process state to the main menu being active. Page entry waits are
// game time, which the headless clock skips, so this is the real work of starting.
void BM_StartToMainMenu(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        auto engine = StartGame();
        RunUntilPage(*engine, "MainMenu");
        if (!PageActive("MainMenu")) state.SkipWithError("the main menu never became active");
    }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

// One frame (update and render) of activity 1 while all its apples animate.
void BM_AppleSceneFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto engine = StartGame();
    RunUntilPage(*engine, "MainMenu");
    const auto* link = game::CustomNavigationController::GetPageByName("1");
    framework::EntryPointBase::NavigationController()->NavitageTo(*link, 1);
    RunUntilPage(*engine, "1");
    auto animators =
        engine::GameObject::Find("Activity 1")->GetComponentsInChildren<library::SpriteAnimator>();
    int frame = 0;
    for (auto _ : state) {
        // Restart the animations before they end, so they never stop and nothing is counted.
        if (frame++ % 30 == 0) {
            for (auto* animator : animators) animator->PlayAnimation(nullptr);
        }
        engine->Frame();
    }
    state.counters["apples"] = static_cast<double>(animators.size());
}
BENCHMARK(BM_AppleSceneFrame)->Unit(benchmark::kMicrosecond);

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Game time passes frame by frame (the headless clock does not wait).
void RunSeconds(engine::Engine& engine, double seconds) { engine.Run(seconds); }

void OpenActivity(engine::Engine& engine, int activity) {
    std::string name = std::to_string(activity);
    const auto* link = game::CustomNavigationController::GetPageByName(name);
    framework::EntryPointBase::NavigationController()->NavitageTo(*link, activity);
    RunUntilPage(engine, name);
}

// The game started and gone into an activity, a second in.
std::unique_ptr<engine::Engine> StartInActivity(int activity) {
    engine::Log::SetStderrEnabled(false);
    auto engine = StartGame();
    RunUntilPage(*engine, "MainMenu");
    OpenActivity(*engine, activity);
    RunSeconds(*engine, 1.0);
    return engine;
}

// Frames paced at 60 a second for `seconds` of real time, as on a screen: work on other
// threads (pictures made ahead) gets the time it would have.
void RunPaced(engine::Engine& engine, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.0));
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
        const Clock::time_point start = Clock::now();
        engine.Frame();
        std::this_thread::sleep_until(start + frame);
    }
}

// Taps the centre of an object as a finger would; false when it is not on screen.
bool Tap(engine::Engine& engine, const std::string& name) {
    auto centre = game::Finger::CentreOf(name);
    if (!centre) return false;
    game::Finger finger;
    finger.Tap(*centre);
    while (finger.Busy()) {
        finger.Step();
        engine.Frame();
    }
    return true;
}

// The median and 99th percentile of the wall time of `frames` frames, as counters.
void MeasureFrames(benchmark::State& state, engine::Engine& engine, int frames = 300) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        Clock::time_point start = Clock::now();
        engine.Frame();
        times.push_back(Milliseconds(Clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

// The frame cost of a page at rest, software rendering at 1920 x 1080: the main menu, the
// level selection over it, activity 1's win window, and every activity as it starts (its idle
// animations running).
void BM_FrameMainMenu(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto engine = StartGame();
    RunUntilPage(*engine, "MainMenu");
    RunSeconds(*engine, 2.0);
    for (auto _ : state) MeasureFrames(state, *engine);
}
BENCHMARK(BM_FrameMainMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameLevelSelection(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto engine = StartGame();
    RunUntilPage(*engine, "MainMenu");
    RunSeconds(*engine, 2.0);
    if (!Tap(*engine, "PlayButton")) state.SkipWithError("no play button");
    RunSeconds(*engine, 1.0);
    for (auto _ : state) MeasureFrames(state, *engine);
}
BENCHMARK(BM_FrameLevelSelection)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameWinWindow(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto engine = StartGame();
    RunUntilPage(*engine, "MainMenu");
    OpenActivity(*engine, 1);
    RunSeconds(*engine, 1.0);
    if (!Tap(*engine, "Apple_1")) state.SkipWithError("no apple");
    for (int frame = 0; frame < 600 && !engine::GameObject::Find("WinWindow"); ++frame) {
        engine->Frame();
    }
    if (!engine::GameObject::Find("WinWindow")) state.SkipWithError("no win window");
    RunSeconds(*engine, 1.0);
    for (auto _ : state) MeasureFrames(state, *engine);
}
BENCHMARK(BM_FrameWinWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FrameActivity(benchmark::State& state) {
    auto engine = StartInActivity(static_cast<int>(state.range(0)));
    for (auto _ : state) MeasureFrames(state, *engine);
}
BENCHMARK(BM_FrameActivity)->DenseRange(1, 20)->Iterations(1)->Unit(benchmark::kMillisecond);

// A page switch: the time its frames work beyond its fixed waits, its longest frame and how
// many of its frames took longer than a smooth picture allows. Frames are paced at 60 a
// second, as on a screen, so that work done meanwhile on other threads (pictures made ahead)
// gets the real time of the waits; the headless clock still counts game time frame by frame.
// `navigate` runs inside the first frame's time, as a tap would.
constexpr double kLongFrameMs = 20.0;
constexpr double kFrameMs = 1000.0 / 60.0;

void MeasureSwitch(benchmark::State& state, engine::Engine& engine,
                   const std::function<void()>& navigate, const std::string& pageName) {
    double longest = 0.0;
    double working = 0.0;
    int longFrames = 0;
    for (int frame = 0; frame < 60 * 20 && (frame == 0 || !PageActive(pageName)); ++frame) {
        Clock::time_point frameStart = Clock::now();
        if (frame == 0) navigate();
        engine.Frame();
        double frameMs = Milliseconds(Clock::now() - frameStart);
        working += frameMs;
        longest = std::max(longest, frameMs);
        if (frameMs > kLongFrameMs) ++longFrames;
        std::this_thread::sleep_until(frameStart +
                                      std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(kFrameMs)));
    }
    state.counters["switch_ms"] = working;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_over_20ms"] = longFrames;
    if (!PageActive(pageName)) state.SkipWithError("the page never became active");
}

void NavigateTo(int activity) {
    const auto* link = game::CustomNavigationController::GetPageByName(std::to_string(activity));
    framework::EntryPointBase::NavigationController()->NavitageTo(*link, activity);
}

// From the main menu into an activity, chosen in the level selection as a child does.
void BM_SceneSwitch(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    auto engine = StartGame();
    RunUntilPage(*engine, "MainMenu");
    RunSeconds(*engine, 2.0);
    if (!Tap(*engine, "PlayButton")) state.SkipWithError("no play button");
    RunPaced(*engine, 1.0);
    const int activity = static_cast<int>(state.range(0));
    for (auto _ : state) {
        MeasureSwitch(
            state, *engine, [&] { NavigateTo(activity); }, std::to_string(activity));
    }
}
BENCHMARK(BM_SceneSwitch)->DenseRange(1, 20)->Iterations(1)->Unit(benchmark::kMillisecond);

// From an activity back to the main menu (the home button, or back).
void BM_SceneSwitchBack(benchmark::State& state) {
    auto engine = StartInActivity(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MeasureSwitch(
            state, *engine, [] { framework::EntryPointBase::NavigationController()->GoBack(); },
            "MainMenu");
    }
}
BENCHMARK(BM_SceneSwitchBack)->DenseRange(1, 20)->Iterations(1)->Unit(benchmark::kMillisecond);

// From an activity to the next one, as the win window's next button goes.
void BM_SceneSwitchNext(benchmark::State& state) {
    const int activity = static_cast<int>(state.range(0));
    auto engine = StartInActivity(activity);
    for (auto _ : state) {
        MeasureSwitch(
            state, *engine, [&] { NavigateTo(activity + 1); }, std::to_string(activity + 1));
    }
}
BENCHMARK(BM_SceneSwitchNext)->DenseRange(1, 19)->Iterations(1)->Unit(benchmark::kMillisecond);

// The memory the process holds in RAM, in kilobytes (from /proc/self/statm).
double ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The memory handed out by malloc and not yet freed, in kilobytes. The resident size misses
// what is kept in pages the process already held from something freed earlier; this does not.
double HeapInUseKilobytes() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

// From the main menu into an activity and back, as a child who leaves at once.
void RoundTrip(engine::Engine& engine, int activity) {
    std::string name = std::to_string(activity);
    const auto* link = game::CustomNavigationController::GetPageByName(name);
    framework::EntryPointBase::NavigationController()->NavitageTo(*link, activity);
    RunUntilPage(engine, name);
    framework::EntryPointBase::NavigationController()->GoBack();
    RunUntilPage(engine, "MainMenu");
}

// What 100 round trips through the activities add to the memory in use, after one trip to each
// has loaded what they share. Headless there is no sound device, so every play, stop and volume
// change goes to the audio recorder, which must not grow with the length of the run.
void BM_MemoryOverActivityRoundTrips(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        auto engine = StartGame();
        RunUntilPage(*engine, "MainMenu");
        for (int activity = 1; activity <= 20; ++activity) RoundTrip(*engine, activity);
        const auto& record = engine->GetSystem<engine::AudioSystem>()->Record();
        double residentBefore = ResidentKilobytes();
        double heapBefore = HeapInUseKilobytes();
        size_t recordBefore = record.size();
        for (int trip = 0; trip < 100; ++trip) RoundTrip(*engine, trip % 20 + 1);
        if (!PageActive("MainMenu")) state.SkipWithError("the main menu did not come back");
        state.counters["resident_growth_kB"] = ResidentKilobytes() - residentBefore;
        state.counters["heap_growth_kB"] = HeapInUseKilobytes() - heapBefore;
        state.counters["record_entries_before"] = static_cast<double>(recordBefore);
        state.counters["record_entries_after"] = static_cast<double>(record.size());
    }
}
BENCHMARK(BM_MemoryOverActivityRoundTrips)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
