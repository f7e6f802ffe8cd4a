#pragma once

#include <cstdint>

namespace engine {

// Game time of the current engine. Scaled time drives gameplay and waits;
// unscaled time follows the clock.
class Time {
public:
    static double TimeSinceStart();  // scaled seconds since the engine started
    static double UnscaledTime();
    static float DeltaTime();  // scaled; the fixed step inside FixedUpdate
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();  // 0.02 s
    static float TimeScale();
    static void SetTimeScale(float scale);
    static uint64_t FrameCount();
    static double RealtimeSinceStartup();  // the clock itself, also between frames
};

// Where time comes from: the real clock for a window, a virtual one for
// headless runs and tests (each frame then takes exactly one frame period).
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
    // Blocks (or, for a virtual clock, jumps) until the given time.
    virtual void WaitUntil(double seconds) = 0;
};

class RealClock : public Clock {
public:
    RealClock();
    double Now() override;
    void WaitUntil(double seconds) override;

private:
    uint64_t start_;
};

class VirtualClock : public Clock {
public:
    double Now() override { return now_; }
    void WaitUntil(double seconds) override {
        if (seconds > now_) now_ = seconds;
    }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace engine
