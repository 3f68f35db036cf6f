/*
 * Holds calls to be made later by method name and makes them from RunDue, through the target's
 * method table. RunDue first collects the due entries, sorts them, then calls them one by one. The
 * called methods may schedule or cancel further calls, so cancelling only marks entries, and
 * Compact erases them once no run is in progress.
 */
#include "host/invoke_system.hpp"
#include "host/crash_report.hpp"

#include <algorithm>
#include <exception>

#include "host/component.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/time.hpp"

namespace host {

namespace {
// Tolerance for "due": 0.1 s on a 1/60 step falls due on the 6th frame despite rounding.
constexpr double kDueEpsilon = 1e-6;
}  // namespace

void InvokeSystem::Schedule(Component* target, std::string method, double delay, double repeat) {
    // The negated test also turns a NaN delay into 0, which a plain "delay < 0" would let through.
    if (!(delay >= 0.0)) delay = 0.0;
    // The frame number is kept so that even a call with no delay waits for a later frame than the
    // one it was scheduled in.
    entries_.push_back({Handle<Component>(target), target, std::move(method), Time::timeAsDouble() + delay, repeat,
                        Time::frameCount(), nextSequence_++, false});
}

void InvokeSystem::Cancel(const Component* target) {
    for (auto& e : entries_)
        if (e.raw == target) e.cancelled = true;
    // During a run RunDue holds indices into entries_, and erasing would shift them; the mark is
    // enough until it compacts at its end.
    if (!running_) Compact();
}

void InvokeSystem::Cancel(const Component* target, const std::string& method) {
    for (auto& e : entries_)
        if (e.raw == target && e.method == method) e.cancelled = true;
    if (!running_) Compact();
}

bool InvokeSystem::IsInvoking(const Component* target) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.raw == target && e.target; });
}

bool InvokeSystem::IsInvoking(const Component* target, const std::string& method) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.cancelled && e.raw == target && e.method == method && e.target;
    });
}

std::size_t InvokeSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled && e.target; }));
}

void InvokeSystem::RunDue() {
    if (entries_.empty()) return;
    const double now = Time::timeAsDouble();
    const int frame = Time::frameCount();
    const Engine* engine = Engine::Current();
    const bool holding = engine && engine->holding();
    // Indices stay valid when a called method schedules more and the vector reallocates. Entries
    // added during the run are not in this list, so they wait for a later one.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.cancelled || e.scheduledFrame >= frame || now < e.due - kDueEpsilon) continue;
        // During a hold of the scenes only the kept object's calls fall due.
        if (holding && !engine->RunsDuringHold(e.target ? e.target->gameObject() : nullptr)) continue;
        due.push_back(i);
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        const Entry& x = entries_[a];
        const Entry& y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    running_ = true;
    for (std::size_t i : due) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;  // cancelled by an earlier call this frame
        Component* target = e.target.get();
        if (!target) {
            e.cancelled = true;
            continue;
        }
        // Copied because the name is still needed for messages after the call, when `e` may
        // dangle.
        std::string method = e.method;
        // The entry is updated before the call, so a one-shot method no longer counts itself as
        // pending and may schedule itself again.
        if (e.repeat >= 0.0) {
            // Adding to the due time rather than to now keeps the rhythm: due 1.0, repeat 0.5, run
            // at 1.02 gives 1.5. Run at 3.0, the 1.5 is already past and becomes 3.0, so missed
            // repeats are not all made up.
            e.due += e.repeat;
            if (e.due < now + kDueEpsilon) e.due = now;  // at most once a frame
            e.scheduledFrame = frame;
        } else {
            e.cancelled = true;
        }
        if (auto* fn = target->Methods().Find<void()>(method)) {
            try {
                (*fn)();
            } catch (const std::exception& ex) {
                CrashReports::ReportUnhandled("Invoke of '" + method + "' on '" + target->name() +
                                              "' failed: " + ex.what());
            }
        } else {
            Log::Warning("Invoke: '" + target->name() + "' has no method '" + method + "' taking no arguments");
        }
        // entries_ may have grown; `e` is not used past this point.
    }
    running_ = false;
    Compact();
}

void InvokeSystem::Compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.cancelled || !e.target; }),
        entries_.end());
}

}  // namespace host
