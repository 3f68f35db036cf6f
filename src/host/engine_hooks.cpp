// The render, UI, input and audio models' part of the frame (see engine_hooks.hpp).

#include "host/engine_hooks.hpp"

#include "host/audio.hpp"
#include "host/backend.hpp"
#include "host/engine.hpp"
#include "host/input.hpp"
#include "host/replay.hpp"
#include "host/render/draw_list.hpp"
#include "host/render/render_model.hpp"
#include "host/render/textures.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/keyboard_focus.hpp"

namespace host::hooks {

void ReadInput(Engine& engine) {
    engine.backend().PollInput(engine.inputEvents());
    // A replay in playback stands in for the player: the backend's events are dropped.
    if (replay::Player::Active()) replay::Player::ApplyFrame(engine);
    engine.input().BeginFrame(engine.inputEvents());
    engine.inputEvents().Clear();
    replay::Recorder::RecordFrame(engine);
}

void DispatchInput(Engine& engine) {
    EventSystem::Dispatch(engine);
    // Runs second, so it sees any state the event system's handlers changed this frame.
    KeyboardFocus::Dispatch(engine);
}

// The host:: qualifier matters: an unqualified call would also find this function, which has the
// same name.
void BuildDrawList(Engine& engine, DrawList& list) { host::BuildDrawList(engine, list); }

void AdvanceAudio(Engine& engine) { host::AdvanceAudio(engine); }

void Shutdown(Engine& engine) {
    ShutdownAudio(engine);
    Textures::ReleaseAll();
}

}  // namespace host::hooks
