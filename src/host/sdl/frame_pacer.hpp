#pragma once
// Frame pacing for a backend with real time: holds each frame to the target frame rate and
// reports the real duration of the frame, clamped so that a long stall (a debugger, a dragged
// window, a slow disk) does not make the game's clocks jump.

#include <functional>

namespace host::sdl {

class FramePacer {
public:
    // The longest frame time ever reported, in seconds.
    static constexpr double kMaxFrameSeconds = 0.1;
    // Target used when the game sets none (the host's -1, "as fast as possible"): a desktop
    // window with vertical sync off would otherwise spin a core at full speed.
    static constexpr int kDefaultFrameRate = 60;

    using Clock = std::function<double()>;      // monotonic seconds
    using Sleep = std::function<void(double)>;  // sleeps about that many seconds

    // The real clock and sleep when none are given.
    explicit FramePacer(Clock clock = {}, Sleep sleep = {});

    // Called once at the start of every frame. Waits until the frame's slot at
    // `targetFrameRate` (kDefaultFrameRate when not positive) has come, then returns the
    // seconds since the previous frame started, at most kMaxFrameSeconds. The first frame
    // reports one frame period.
    double NextFrame(int targetFrameRate);

private:
    Clock clock_;
    Sleep sleep_;
    bool started_ = false;
    double lastStart_ = 0.0;
    double deadline_ = 0.0;
};

}  // namespace host::sdl
