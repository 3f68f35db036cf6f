#pragma once
// Reduces the current frame's render model to a draw list: the main camera's background,
// world renderers in sorting order, then the screen canvases.

namespace host {

class Engine;
class GameObject;
struct DrawList;

void BuildDrawList(Engine& engine, DrawList& list);
// The world part only.
void BuildWorld(Engine& engine, DrawList& list);

// True for template objects and everything under one: never drawn, never hit.
bool IsHiddenTemplate(const GameObject& object);

}  // namespace host
