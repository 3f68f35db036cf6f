#pragma once
// FrameTask<T>: a coroutine for work that spans frames and is driven from outside the engine
// (the script runner). `co_await driver.NextFrame()` suspends it until the driver has stepped
// the engine one frame; `co_await OtherTask()` runs a nested task to its end and gives its
// value. The driver resumes the innermost suspended task (FrameDriver::ResumeAfterFrame),
// which hands control back up the chain as each nested task ends.
//
// Why not a host routine: a routine runs inside the engine's frame, at its own point of the
// frame order; a script acts between frames, as the desktop's blocking loop does (input given
// before a frame, state read after it), whichever loop drives the frames.

#include <exception>
#include <optional>
#include <utility>

#include "host/cxx_compat.hpp"

namespace frame_task {

// Where the innermost suspended task waits for the next frame.
class FrameDriver {
public:
    struct Awaiter {
        FrameDriver* driver;
        bool await_ready() const noexcept { return false; }
        void await_suspend(host::coro::coroutine_handle<> h) const noexcept { driver->waiting_ = h; }
        void await_resume() const noexcept {}
    };
    Awaiter NextFrame() { return Awaiter{this}; }

    // After a frame: resumes the task that waits for it. False when none waits.
    bool ResumeAfterFrame() {
        if (!waiting_) return false;
        std::exchange(waiting_, nullptr).resume();
        return true;
    }
    bool waiting() const { return static_cast<bool>(waiting_); }

private:
    host::coro::coroutine_handle<> waiting_;
};

template <class T>
class [[nodiscard]] FrameTask {
public:
    struct promise_type {
        std::optional<T> value;
        std::exception_ptr error;
        host::coro::coroutine_handle<> continuation;

        FrameTask get_return_object() { return FrameTask(Handle::from_promise(*this)); }
        host::coro::suspend_always initial_suspend() const noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            host::coro::coroutine_handle<> await_suspend(host::coro::coroutine_handle<promise_type> h) const noexcept {
                if (h.promise().continuation) return h.promise().continuation;
                return host::coro::noop_coroutine();
            }
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() const noexcept { return {}; }
        template <class U>
        void return_value(U&& v) {
            value.emplace(std::forward<U>(v));
        }
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = host::coro::coroutine_handle<promise_type>;

    FrameTask(FrameTask&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    FrameTask& operator=(FrameTask&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    FrameTask(const FrameTask&) = delete;
    FrameTask& operator=(const FrameTask&) = delete;
    ~FrameTask() {
        if (handle_) handle_.destroy();
    }

    // Runs the task up to its first wait for a frame (or its end), as the outermost task.
    void Start() { handle_.resume(); }
    bool done() const { return !handle_ || handle_.done(); }
    // The value of a finished task; rethrows what it threw.
    T Take() {
        promise_type& p = handle_.promise();
        if (p.error) std::rethrow_exception(p.error);
        return std::move(*p.value);
    }

    // Awaited by another task: runs this one as a nested task.
    bool await_ready() const noexcept { return false; }
    host::coro::coroutine_handle<> await_suspend(host::coro::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    T await_resume() { return Take(); }

private:
    explicit FrameTask(Handle h) : handle_(h) {}
    Handle handle_;
};

}  // namespace frame_task
