/*
 * Runs queued steps either to the end or in time-limited slices, and single jobs beside the
 * caller. Finish and Advance both continue from each lane's `next`, so a few slices may come first
 * and Finish then completes the rest. The step counters, `turn_` and `error_` stay with the
 * calling thread: the threads that Finish starts touch just their own lane and error slot.
 */
#include "host/background_work.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace host {

void WorkLanes::AddLane(std::vector<Step> steps) {
    totalSteps_ += steps.size();
    lanes_.push_back(Lane{std::move(steps), 0});
}

bool WorkLanes::RunOne(Lane& lane) {
    if (lane.next >= lane.steps.size()) return false;
    Step step = std::move(lane.steps[lane.next]);
    ++lane.next;
    try {
        step();
    } catch (...) {
        if (!error_) error_ = std::current_exception();
        // The lane's later steps build on this one: they do not run.
        doneSteps_ += lane.steps.size() - lane.next;
        lane.next = lane.steps.size();
    }
    ++doneSteps_;
    return true;
}

void WorkLanes::Finish() {
    if (kHasThreads && lanes_.size() > 1) {
        std::vector<std::thread> threads;
        std::vector<std::exception_ptr> errors(lanes_.size());
        for (std::size_t i = 1; i < lanes_.size(); ++i) {
            threads.emplace_back([this, i, &errors] {
                Lane& lane = lanes_[i];
                try {
                    for (; lane.next < lane.steps.size(); ++lane.next) lane.steps[lane.next]();
                } catch (...) {
                    errors[i] = std::current_exception();
                    lane.next = lane.steps.size();
                }
            });
        }
        // An error here must not leave the function before the joins: destroying a joinable
        // std::thread ends the process, and the threads still write to `errors`.
        try {
            Lane& lane = lanes_[0];
            for (; lane.next < lane.steps.size(); ++lane.next) lane.steps[lane.next]();
        } catch (...) {
            errors[0] = std::current_exception();
            lanes_[0].next = lanes_[0].steps.size();
        }
        for (std::thread& t : threads) t.join();
        doneSteps_ = totalSteps_;
        // Lane order, not time, picks the error to rethrow: if lanes 1 and 2 both fail, lane 1's
        // wins.
        for (std::exception_ptr& e : errors)
            if (e && !error_) error_ = e;
    } else {
        for (Lane& lane : lanes_)
            while (RunOne(lane)) {}
    }
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

bool WorkLanes::Advance(std::chrono::steady_clock::duration budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    while (!done()) {
        // The lanes in turn, so that each makes progress in every slice.
        for (std::size_t tried = 0; tried < lanes_.size(); ++tried) {
            Lane& lane = lanes_[turn_];
            turn_ = (turn_ + 1) % lanes_.size();
            if (RunOne(lane)) break;
        }
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
        // Checked after a step, so even a zero budget runs one step and a long step overruns.
        if (std::chrono::steady_clock::now() >= until) break;
    }
    return done();
}

double WorkLanes::progress() const {
    return totalSteps_ == 0 ? 1.0 : static_cast<double>(doneSteps_) / static_cast<double>(totalSteps_);
}

void BackgroundTask::Start(std::function<void()> work) {
    // Assigning to a joinable std::thread would end the process.
    Wait();
    if constexpr (kHasThreads) {
        thread_ = std::thread(std::move(work));
    } else {
        pending_ = std::make_shared<std::function<void()>>(std::move(work));
#ifdef __EMSCRIPTEN__
        // The callback holds the work only through this weak reference: work that Wait() has
        // already run, or whose task is gone, is not run again.
        auto* weak = new std::weak_ptr<std::function<void()>>(pending_);
        emscripten_async_call(
            [](void* arg) {
                std::unique_ptr<std::weak_ptr<std::function<void()>>> held(
                    static_cast<std::weak_ptr<std::function<void()>>*>(arg));
                if (auto work = held->lock()) {
                    if (*work) std::exchange(*work, nullptr)();
                }
            },
            weak, 0);
#endif
    }
}

void BackgroundTask::Wait() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
    if (pending_) {
        // Both `pending_` and the function are emptied before the call, so neither a nested Wait()
        // nor the browser's callback runs the work again.
        const std::shared_ptr<std::function<void()>> work = std::exchange(pending_, nullptr);
        if (*work) std::exchange(*work, nullptr)();
    }
}

}  // namespace host
