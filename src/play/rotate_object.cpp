/*
 * Turns the element a little each frame; the sign is read from direction on enabling, not during
 * updates.
 */
#include "play/rotate_object.hpp"

#include "host/game_object.hpp"
#include "host/time.hpp"

void Rotateobject::OnEnable() { directionmodifier = direction == Direction::clockwise ? 1 : -1; }

void Rotateobject::Update() {
    transform().Rotate({0.0f, 0.0f, speed * static_cast<float>(directionmodifier) * host::Time::deltaTime()});
}
