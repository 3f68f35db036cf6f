#include "host/frame_loop.hpp"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace host {

#ifdef __EMSCRIPTEN__

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void()> done;
};

void OneFrame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    const std::unique_ptr<Loop> owned(loop);
    if (owned->done) owned->done();
}

}  // namespace

void RunFrameLoop(std::function<bool()> frame, std::function<void()> done) {
    auto* loop = new Loop{std::move(frame), std::move(done)};
    // 0 frames a second: the browser's display rate (requestAnimationFrame); no simulated
    // infinite loop, so this returns and main() may end.
    emscripten_set_main_loop_arg(&OneFrame, loop, 0, 0);
}

#else

void RunFrameLoop(std::function<bool()> frame, std::function<void()> done) {
    while (frame()) {}
    if (done) done();
}

#endif

}  // namespace host
