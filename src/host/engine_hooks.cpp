// The render, UI, input and audio models' part of the frame (see engine_hooks.hpp).

#include "host/engine_hooks.hpp"

#include "host/backend.hpp"
#include "host/engine.hpp"
#include "host/input.hpp"
#include "host/render/draw_list.hpp"

namespace host::hooks {

void ReadInput(Engine& engine) {
    engine.backend().PollInput(engine.inputEvents());
    engine.input().BeginFrame(engine.inputEvents());
}

void DispatchInput(Engine& /*engine*/) {}

void BuildDrawList(Engine& /*engine*/, DrawList& /*list*/) {}

void AdvanceAudio(Engine& /*engine*/) {}

void Shutdown(Engine& /*engine*/) {}

}  // namespace host::hooks
