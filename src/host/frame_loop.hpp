#pragma once
// The program's frame loop. On the desktop it is a plain loop. In the browser it is the
// browser's own frame callback (emscripten_set_main_loop, on requestAnimationFrame): the page
// gets control back after every frame to show it and to deliver input, so nothing in a frame
// may loop waiting or sleep.

#include <functional>

namespace host {

// Calls `frame` once a frame until it returns false, then `done` once. On the desktop this
// returns after `done`; in the browser it returns at once and the frames go on after main()
// has returned (the runtime stays alive), so whatever the frames use must outlive this call.
void RunFrameLoop(std::function<bool()> frame, std::function<void()> done);

// True where RunFrameLoop returns before the frames run (the browser).
constexpr bool kFrameLoopReturnsAtOnce =
#ifdef __EMSCRIPTEN__
    true;
#else
    false;
#endif

}  // namespace host
