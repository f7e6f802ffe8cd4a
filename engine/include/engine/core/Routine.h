#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0;
    std::function<bool()> predicate;
};

// A C++20 coroutine run by the engine's scheduler. Write it as a function that
// returns Routine and uses co_await on the waits below or on another Routine.
// Nothing runs until it is started (MonoBehaviour::StartRoutine) or awaited.
class Routine {
public:
    struct promise_type {
        std::exception_ptr exception;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a child: the caller resumes when it ends.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Awaitable waits. Each records what the current routine waits for.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter Seconds(double seconds);      // scaled game time
WaitAwaiter RealSeconds(double seconds);  // unscaled time
WaitAwaiter NextFixedStep();
WaitAwaiter EndOfFrame();
WaitAwaiter Until(std::function<bool()> predicate);

// Identifies a started routine, for StopRoutine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
