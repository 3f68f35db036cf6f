#pragma once
// Input state of the engine. (Minimal shape; the input model fills it in.)

namespace host {

// The input events a backend collected for one frame.
struct InputEvents {};

class InputState {
public:
    // Takes this frame's events.
    void BeginFrame(const InputEvents& /*events*/) {}
};

}  // namespace host
