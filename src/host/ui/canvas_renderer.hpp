#pragma once
// Draws every screen canvas into the draw list, after the world.

namespace host {

class Engine;
struct DrawList;

void BuildCanvases(Engine& engine, DrawList& list);

}  // namespace host
