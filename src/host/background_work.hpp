#pragma once
// Work that the desktop does on threads beside the main thread. The browser build has no
// threads (threads would need the page served cross-origin isolated), so there the same work
// runs on the main thread, in slices between frames or on the browser's next turn, and the
// page never freezes waiting for it.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace host {

// True where std::thread can start a thread.
constexpr bool kHasThreads =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    false;
#else
    true;
#endif

// Independent sequences of steps ("lanes"); each lane's steps run in order, the lanes share
// nothing but what their steps hand over after Finish/Advance report them done.
//   Finish()   runs everything to the end: lane 0 on the caller, every other lane on a thread
//              of its own (without threads: one lane after another on the caller).
//   Advance()  runs steps on the caller, taking the lanes in turn, until `budget` is spent or
//              all are done; it starts no thread, so a frame loop can call it once a frame.
// A step that throws ends its lane's remaining steps; the first error is rethrown by Finish or
// Advance on the caller.
class WorkLanes {
public:
    using Step = std::function<void()>;

    WorkLanes() = default;
    WorkLanes(const WorkLanes&) = delete;
    WorkLanes& operator=(const WorkLanes&) = delete;

    void AddLane(std::vector<Step> steps);

    void Finish();
    // True when every step has run.
    bool Advance(std::chrono::steady_clock::duration budget);

    bool done() const { return doneSteps_ == totalSteps_; }
    // The share of steps that have run, 0 to 1.
    double progress() const;

private:
    struct Lane {
        std::vector<Step> steps;
        std::size_t next = 0;
    };
    // Runs the lane's next step; false when the lane has no more.
    bool RunOne(Lane& lane);

    std::vector<Lane> lanes_;
    std::size_t totalSteps_ = 0;
    std::size_t doneSteps_ = 0;
    std::size_t turn_ = 0;
    std::exception_ptr error_;
};

// One piece of work started now whose result is wanted later, without holding up the caller:
// on a thread of its own where there are threads, else on the browser's next turn of its event
// loop (after the current frame). Wait() returns once the work has run; without threads, work
// that has not run yet runs inside Wait(). The destructor waits.
class BackgroundTask {
public:
    BackgroundTask() = default;
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;
    ~BackgroundTask() { Wait(); }

    // Waits for any earlier work, then starts `work`.
    void Start(std::function<void()> work);
    void Wait();

private:
    std::thread thread_;
    // Without threads: the pending work, shared with the browser's callback.
    std::shared_ptr<std::function<void()>> pending_;
};

}  // namespace host
