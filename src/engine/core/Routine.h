#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

// Routines: timed sequences written as C++20 coroutines. A routine is started on a component, runs
// its first step at once, and is resumed by the world after each wait. It ends when it returns,
// when it is stopped, or when its component's object is deactivated or destroyed.
//
//     Routine Blink(Sprite& sprite) {
//         for (int i = 0; i < 3; ++i) {
//             sprite.SetVisible(!sprite.Visible());
//             AWAIT(Wait(0.2));
//         }
//     }
//
// g++ 12 miscompiles temporaries inside a co_await expression, so every wait goes through AWAIT,
// which binds the awaited value to a named local first.
#define AWAIT(...) AWAIT_NAMED(ROUTINE_JOIN(awaited_, __COUNTER__), __VA_ARGS__)
#define AWAIT_NAMED(name, ...)     \
    do {                           \
        auto name = (__VA_ARGS__); \
        co_await name;             \
    } while (false)
#define ROUTINE_JOIN(a, b) ROUTINE_JOIN_(a, b)
#define ROUTINE_JOIN_(a, b) a##b

namespace engine {

namespace detail {
struct RoutineTask;
}

class Routine final {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct FinalStep {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineTask* Task = nullptr;
        Frame Caller;  // the routine that awaits this one, if any
        std::exception_ptr Error;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalStep final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { Error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool Valid() const { return bool(m_Frame); }
    bool Done() const { return !m_Frame || m_Frame.done(); }

    // Awaiting a routine runs it inside the caller: its first step at once, and the caller goes
    // on when it has returned. An exception in it comes out of the await.
    bool await_ready() const { return Done(); }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : m_Frame(frame) {}
    Frame m_Frame;
};

// Refers to a started routine; reads as not running once it has ended for any reason.
class RoutineHandle final {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : m_Task(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

    // Awaiting a handle waits until that routine has ended.
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}

private:
    std::weak_ptr<detail::RoutineTask> m_Task;
};

// What a routine can wait for. Each resumes at the earliest in the next frame.
struct WaitAwaiter {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Condition };
    Kind What;
    double Seconds = 0;
    std::function<bool()> Until;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}
};

// Waits for this much game time, which stops while the game is paused by time scale.
inline WaitAwaiter Wait(double seconds) { return {WaitAwaiter::Kind::GameSeconds, seconds}; }
// Waits for this much real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) {
    return {WaitAwaiter::Kind::RealSeconds, seconds};
}
inline WaitAwaiter NextFrame() { return {WaitAwaiter::Kind::NextFrame}; }
// Resumes after this frame has been drawn.
inline WaitAwaiter EndOfFrame() { return {WaitAwaiter::Kind::EndOfFrame}; }
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {WaitAwaiter::Kind::Condition, 0, std::move(condition)};
}
inline WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

// A lambda coroutine's captures live in the closure, which would die before the routine does;
// this keeps the closure by value inside the routine's own frame.
template <class Closure>
Routine HoldClosure(Closure closure) {
    AWAIT(closure());
}

}  // namespace engine
