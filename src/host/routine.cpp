/*
 * Runs started coroutines across frames, each under a shared task record that holds its outermost
 * coroutine, its innermost one and the single wait it is suspended on. Awaiting something stores
 * the wait in that record through the coroutine's promise; a later pass tests the wait and resumes
 * the innermost coroutine, which runs until it suspends again or ends. Nested routines share their
 * parent's task and hand control back to the parent directly at their end. ResumeDue serves every
 * wait except end-of-frame ones, which ResumeEndOfFrame serves. Tasks may be started or stopped
 * while a pass runs, so the list is only pruned when no pass is under way.
 */
#include "host/routine.hpp"
#include "host/crash_report.hpp"

#include <string>
#include <vector>

#include "host/component.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/time.hpp"
#include "host/tween.hpp"

namespace host {

namespace detail {

// Running means that no wait is recorded; Due answers false for it, so a pass does not resume such
// a task.
enum class WaitKind { Running, NextFrame, Seconds, Realtime, Until, While, EndOfFrame, Routine };

struct RoutineTask {
    RoutineCoroutine top;   // owned; destroyed when the routine ends or is stopped
    RoutineCoroutine leaf;  // the innermost coroutine, the one to resume
    // Set to null once the owner's liveRoutines_ has been lowered, which keeps Retire from
    // lowering it again after Stop.
    Component* owner = nullptr;
    WaitKind wait = WaitKind::Running;
    // Frame in which the wait began.
    int waitFrame = 0;
    // Scaled game time for Seconds, unscaled time for Realtime.
    double deadline = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineTask> other;
    bool finished = false;
    bool stopped = false;
    // True while the coroutine is on the call stack; its frame must not be destroyed then.
    bool running = false;

    bool done() const { return finished || stopped; }
    void DestroyFrames() {
        // The handles are cleared before destroy(), because destructors of the routine's locals
        // may come back here. Destroying the outermost frame also destroys the nested ones, whose
        // Routine objects live in it.
        if (top) {
            RoutineCoroutine h = top;
            top = {};
            leaf = {};
            h.destroy();
        }
    }
    ~RoutineTask() { DestroyFrames(); }
};

namespace {
// Waits for frames and seconds never end in the frame in which they began; the tolerance lets
// 0.5 s on a 1/60 step end on the 30th frame despite rounding.
constexpr double kTimeEpsilon = 1e-6;

RoutineTask* TaskOf(RoutineCoroutine h) { return h.promise().task; }

bool Suspend(RoutineCoroutine h, WaitKind kind) {
    RoutineTask* task = TaskOf(h);
    // Without a task nothing could resume the coroutine, so false tells it to carry on without
    // suspending.
    if (!task) return false;
    task->wait = kind;
    task->waitFrame = Time::frameCount();
    return true;
}
}  // namespace

coro::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(RoutineCoroutine h) const noexcept {
    RoutinePromise& p = h.promise();
    // End of a nested routine: the parent becomes the one to resume and continues at once. An
    // error stays in this promise until Routine::await_resume rethrows it in the parent.
    if (p.continuation) {
        if (p.task) p.task->leaf = RoutineCoroutine::from_address(p.continuation.address());
        return p.continuation;
    }
    if (p.task) p.task->finished = true;
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            CrashReports::ReportUnhandled(std::string("Routine ended with an error: ") + e.what());
        } catch (...) {
            CrashReports::ReportUnhandled("Routine ended with an error");
        }
    }
    // Resuming nothing returns control to Impl::Resume, which then sees the task as finished and
    // retires it.
    return coro::noop_coroutine();
}

WaitUntil RoutinePromise::await_transform(const TweenRef& tween) {
    // The lambda keeps its own copy of the reference. A tween that is already done passes
    // WaitUntil::await_ready, so there is no suspension.
    return WaitUntil{[tween] { return tween.done(); }};
}

}  // namespace detail

using detail::kTimeEpsilon;
using detail::RoutineTask;
using detail::WaitKind;

bool NextFrame::await_suspend(detail::RoutineCoroutine h) const { return detail::Suspend(h, WaitKind::NextFrame); }

bool WaitSeconds::await_suspend(detail::RoutineCoroutine h) const {
    if (!detail::Suspend(h, WaitKind::Seconds)) return false;
    h.promise().task->deadline = Time::timeAsDouble() + seconds;
    return true;
}

bool WaitSecondsRealtime::await_suspend(detail::RoutineCoroutine h) const {
    if (!detail::Suspend(h, WaitKind::Realtime)) return false;
    h.promise().task->deadline = Time::unscaledTimeAsDouble() + seconds;
    return true;
}

bool WaitUntil::await_suspend(detail::RoutineCoroutine h) const {
    if (!detail::Suspend(h, WaitKind::Until)) return false;
    h.promise().task->condition = condition;
    return true;
}

bool WaitWhile::await_suspend(detail::RoutineCoroutine h) const {
    if (!detail::Suspend(h, WaitKind::While)) return false;
    h.promise().task->condition = condition;
    return true;
}

bool EndOfFrame::await_suspend(detail::RoutineCoroutine h) const { return detail::Suspend(h, WaitKind::EndOfFrame); }

bool RoutineHandle::done() const { return !task_ || task_->done(); }

bool RoutineHandle::await_suspend(detail::RoutineCoroutine h) const {
    if (!detail::Suspend(h, WaitKind::Routine)) return false;
    // Shares ownership, so the awaited task's state can still be read after the runner drops it
    // from its list.
    h.promise().task->other = task_;
    return true;
}

// ---- Routine ----------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = std::exchange(other.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

// An empty routine counts as ready, so await_suspend is not reached with a null handle.
bool Routine::await_ready() const noexcept { return !h_ || h_.done(); }

coro::coroutine_handle<> Routine::await_suspend(detail::RoutineCoroutine parent) {
    RoutineTask* task = parent.promise().task;
    // A routine that stopped itself must not begin nested work; it stays suspended here and Resume
    // then destroys it.
    if (task && task->stopped) return coro::noop_coroutine();
    h_.promise().task = task;
    h_.promise().continuation = parent;
    if (task) task->leaf = h_;
    return h_;  // the nested routine runs its first step now
}

void Routine::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

// ---- RoutineRunner ----------------------------------------------------------------------

struct RoutineRunner::Impl {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    int iterating = 0;

    void Resume(const std::shared_ptr<RoutineTask>& task) {
        // The old wait is cleared before resuming, since the coroutine may record its next one
        // before resume() returns.
        task->wait = WaitKind::Running;
        task->condition = nullptr;
        task->other.reset();
        task->running = true;
        task->leaf.resume();
        task->running = false;
        if (task->done()) Retire(*task);
    }

    void Retire(RoutineTask& task) {
        if (task.owner) {
            --task.owner->liveRoutines_;
            task.owner = nullptr;
        }
        task.DestroyFrames();
    }

    void Stop(RoutineTask& task) {
        if (task.done()) return;
        task.stopped = true;
        if (task.owner) {
            --task.owner->liveRoutines_;
            task.owner = nullptr;
        }
        // A routine that is running right now is destroyed once it suspends.
        if (!task.running) task.DestroyFrames();
    }

    void Compact() {
        // Erasing during a pass would shift the indexes that the pass is using.
        if (iterating > 0) return;
        std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->done() && !t->running; });
    }

    static bool Due(RoutineTask& t, int frame, double now, double nowReal) {
        switch (t.wait) {
            // A wait begun in frame 10 is first due in frame 11, even for zero seconds.
            case WaitKind::NextFrame: return frame > t.waitFrame;
            case WaitKind::Seconds: return frame > t.waitFrame && now >= t.deadline - kTimeEpsilon;
            case WaitKind::Realtime: return frame > t.waitFrame && nowReal >= t.deadline - kTimeEpsilon;
            case WaitKind::Until: return t.condition();
            case WaitKind::While: return !t.condition();
            // Within a pass, a waiter listed after the awaited task can continue in that same
            // pass; one listed before it continues in the next.
            case WaitKind::Routine: return !t.other || t.other->done();
            case WaitKind::EndOfFrame:
            case WaitKind::Running: return false;
        }
        return false;
    }
};

namespace {
// During a hold of the scenes only the kept object's routines go on.
bool RunsNow(const RoutineTask& t) {
    // A task skipped during a hold keeps its wait and deadline unchanged, and is tested again once
    // the hold is over.
    const Engine* engine = Engine::Current();
    if (!engine || !engine->holding()) return true;
    return engine->RunsDuringHold(t.owner ? t.owner->gameObject() : nullptr);
}
}  // namespace

RoutineRunner::RoutineRunner() : impl_(std::make_unique<Impl>()) {}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineRunner& RoutineRunner::Shared() { return Engine::Require("RoutineRunner::Shared").routines(); }

RoutineHandle RoutineRunner::Start(Routine routine, Component* owner) {
    if (!routine.h_) return {};
    auto task = std::make_shared<RoutineTask>();
    // Ownership moves from the Routine to the task, so the Routine's destructor leaves the
    // coroutine alone.
    task->top = task->leaf = std::exchange(routine.h_, {});
    task->top.promise().task = task.get();
    if (owner) {
        task->owner = owner;
        ++owner->liveRoutines_;
    }
    impl_->tasks.push_back(task);
    // The task is listed and counted before its first step. If it ends in that step, the returned
    // handle is already done and the entry stays until a later Compact.
    impl_->Resume(task);
    return RoutineHandle(task);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
    if (handle.task_) impl_->Stop(*handle.task_);
}

void RoutineRunner::StopOwnedBy(const Component* owner) {
    // The live count spares owners without routines the copy and the search.
    if (!owner || owner->liveRoutines_ <= 0) return;
    // Copy: destroying a frame may start or stop other routines.
    auto tasks = impl_->tasks;
    for (auto& t : tasks)
        if (t->owner == owner) impl_->Stop(*t);
    impl_->Compact();
}

void RoutineRunner::StopAll() {
    auto tasks = impl_->tasks;
    for (auto& t : tasks) impl_->Stop(*t);
    impl_->Compact();
}

std::size_t RoutineRunner::count() const {
    std::size_t n = 0;
    for (const auto& t : impl_->tasks)
        if (!t->done()) ++n;
    return n;
}

void RoutineRunner::ResumeDue() {
    Impl& s = *impl_;
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double nowReal = Time::unscaledTimeAsDouble();
    ++s.iterating;
    // Tasks started during the pass are appended past n and wait for the next pass.
    const std::size_t n = s.tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, because a start during Resume may reallocate the list.
        std::shared_ptr<RoutineTask> t = s.tasks[i];
        if (t->done() || t->running) continue;
        if (!RunsNow(*t)) continue;
        bool due = false;
        try {
            due = Impl::Due(*t, frame, now, nowReal);
        } catch (const std::exception& e) {
            CrashReports::ReportUnhandled(std::string("Routine wait condition failed: ") + e.what());
            // A wait whose condition throws ends its routine; otherwise the same error would be
            // reported on each pass.
            s.Stop(*t);
            continue;
        }
        if (due) s.Resume(t);
    }
    --s.iterating;
    s.Compact();
}

void RoutineRunner::ResumeEndOfFrame() {
    Impl& s = *impl_;
    const int frame = Time::frameCount();
    ++s.iterating;
    const std::size_t n = s.tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::shared_ptr<RoutineTask> t = s.tasks[i];
        if (t->done() || t->running || t->wait != WaitKind::EndOfFrame) continue;
        if (!RunsNow(*t)) continue;
        // Waits begun in this same frame qualify, unlike in Due. A routine that awaits EndOfFrame
        // again is not revisited until the next call, as each index is visited once.
        if (t->waitFrame <= frame) s.Resume(t);
    }
    --s.iterating;
    s.Compact();
}

}  // namespace host
