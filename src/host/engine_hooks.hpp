#pragma once
// The points where the engine's frame calls into the render, UI, input and audio models.
// Defined in engine_hooks.cpp, which belongs to those models (the engine itself only calls).

namespace host {

class Engine;
struct DrawList;

namespace hooks {

// Frame step 1, after the clock: read the backend's input for this frame into engine.input().
void ReadInput(Engine& engine);
// After the scene step, before Start/Update: UI hit testing and pointer event delivery.
void DispatchInput(Engine& engine);
// Frame step 6: reduce the render model to `list` (cleared before the call); the engine then
// presents it.
void BuildDrawList(Engine& engine, DrawList& list);
// Frame step 6, after presenting: advance the audio model by this frame.
void AdvanceAudio(Engine& engine);
// When the engine goes away, before its objects are destroyed.
void Shutdown(Engine& engine);

}  // namespace hooks
}  // namespace host
