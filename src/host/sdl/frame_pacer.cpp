#include "host/sdl/frame_pacer.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace host::sdl {

FramePacer::FramePacer(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {
    if (!clock_) {
        clock_ = [] {
            using namespace std::chrono;
            return duration<double>(steady_clock::now().time_since_epoch()).count();
        };
    }
    if (!sleep_) {
#ifdef __EMSCRIPTEN__
        // The browser calls each frame when it is due; a sleep would only freeze the page.
        sleep_ = [](double) {};
#else
        sleep_ = [](double seconds) {
            if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        };
#endif
    }
}

double FramePacer::NextFrame(int targetFrameRate) {
    const double period = 1.0 / static_cast<double>(targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
    double now = clock_();
    if (!started_) {
        started_ = true;
        lastStart_ = now;
        deadline_ = now;
        return period;
    }
    // Frames are due on a fixed grid so that oversleeping one frame is made up by the next;
    // after a stall the grid restarts from now instead of running frames back to back.
    deadline_ += period;
    if (deadline_ < now - period) deadline_ = now;
    if (now < deadline_) {
        sleep_(deadline_ - now);
        now = std::max(clock_(), now);
    }
    const double dt = std::clamp(now - lastStart_, 0.0, kMaxFrameSeconds);
    lastStart_ = now;
    return dt;
}

}  // namespace host::sdl
