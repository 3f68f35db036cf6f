#pragma once
// Routines: C++20 coroutines that run across frames.
//
//   host::Routine Blink(GameObject* go) {
//       go->SetActive(false);
//       co_await host::WaitSeconds{0.5f};
//       go->SetActive(true);
//   }
//   component->StartRoutine(Blink(go));
//
// A Routine does nothing until it is started; starting it (Component::StartRoutine or
// RoutineRunner::Start) runs its body at once up to its first co_await. After that the engine
// resumes it in the frame order: waits for the next frame, for seconds and for conditions are
// resumed after Update, end-of-frame waits after drawing.
//
// Awaitables:
//   co_await host::NextFrame{};                 the next frame
//   co_await host::WaitSeconds{s};              s seconds of game time (scaled by Time::timeScale)
//   co_await host::WaitSecondsRealtime{s};      s seconds of unscaled time
//   co_await host::WaitUntil{[]{ return c; }};  until the condition holds (checked once per frame;
//                                               no wait at all when it already holds)
//   co_await host::EndOfFrame{};                the end of this frame, after drawing
//   co_await tweenRef;                          until the tween completes or is cancelled
//   co_await routineHandle;                     until that started routine ends
//   co_await SomeRoutine();                     runs the routine nested to its end
// Waits for frames and seconds never end in the frame in which they began.
//
// A routine started by a component belongs to it: it stops when the component is disabled,
// its object is deactivated, or either is destroyed. Stopping destroys the coroutine frame
// (its locals are destroyed; code after the pending co_await never runs). A routine that throws
// ends; the error is written to the log. RoutineRunner::Shared() runs routines owned by nobody;
// they live until they end or the engine goes away.

#include "host/cxx_compat.hpp"
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace host {

class Component;
class TweenRef;
class Routine;
class RoutineHandle;

namespace detail {
struct RoutineTask;
struct RoutinePromise;
using RoutineCoroutine = coro::coroutine_handle<RoutinePromise>;
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    bool await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}
};

// Waits while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || !condition(); }
    bool await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}
};

// The coroutine return type. Move-only; owns the coroutine until it is started.
class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False for a default-constructed or already started routine.
    bool valid() const { return static_cast<bool>(h_); }

    // Awaiting a routine runs it nested: its first step at once, the awaiting routine
    // continuing right after it ends (in the same frame).
    bool await_ready() const noexcept;
    coro::coroutine_handle<> await_suspend(detail::RoutineCoroutine parent);
    void await_resume();

private:
    friend struct detail::RoutinePromise;
    friend class RoutineRunner;
    explicit Routine(detail::RoutineCoroutine h) : h_(h) {}
    detail::RoutineCoroutine h_;
};

// Refers to a started routine; copies refer to the same one.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // True once the routine has ended or was stopped; also for an empty handle.
    bool done() const;
    bool valid() const { return static_cast<bool>(task_); }
    bool operator==(const RoutineHandle& o) const { return task_ == o.task_; }

    bool await_ready() const noexcept { return done(); }
    bool await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}

private:
    friend class RoutineRunner;
    friend class Component;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
    std::shared_ptr<detail::RoutineTask> task_;
};

namespace detail {

struct RoutinePromise {
    RoutineTask* task = nullptr;            // the started routine this coroutine runs under
    coro::coroutine_handle<> continuation;  // the routine awaiting this one, when nested
    std::exception_ptr error;

    Routine get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(RoutineCoroutine h) const noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // co_await on a tween waits for its completion.
    WaitUntil await_transform(const TweenRef& tween);
    template <class A>
    requires(!std::is_same_v<std::remove_cvref_t<A>, TweenRef>) A && await_transform(A&& awaitable)
    noexcept { return std::forward<A>(awaitable); }
};

}  // namespace detail

// Runs routines. The engine owns one; components start theirs on it with themselves as owner.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // The current engine's runner, for routines that belong to no component.
    static RoutineRunner& Shared();

    // Starts `routine` (runs its first step now). An invalid routine gives a done handle.
    RoutineHandle Start(Routine routine, Component* owner = nullptr);
    void Stop(const RoutineHandle& handle);
    void StopOwnedBy(const Component* owner);
    void StopAll();

    // Routines that have not ended.
    std::size_t count() const;

    // Called by the engine in the frame order.
    void ResumeDue();
    void ResumeEndOfFrame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
