#pragma once

#include "host/component.hpp"

enum class Direction { clockwise = 0, anticlockwise = 1 };

// Spins its element about the depth axis at `speed` degrees per second.
class Rotateobject : public host::Component {
public:
    float speed = 5.0f;
    Direction direction = Direction::clockwise;
    int directionmodifier = 1;  // +1 clockwise, -1 anticlockwise; set when the element becomes active

    void OnEnable() override;
    void Update() override;
};
