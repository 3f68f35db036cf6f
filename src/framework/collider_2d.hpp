#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <vector>

#include "host/component.hpp"
#include "host/math.hpp"

namespace Kelvra::Core {

// 2D collision shapes for the geometry helpers of BaseUtils. They only describe an outline; the
// host runs no physics. The shape's tag is its object's tag.
class Collider2D : public host::Component {};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
};

// A box of `size` centred on the object's position.
class BoxCollider2D : public Collider2D {
public:
    host::Vec2 size{1.0f, 1.0f};
};

// A closed outline through `points`, in the object's local space.
class PolygonCollider2D : public Collider2D {
public:
    std::vector<host::Vec2> points;
};

}  // namespace Kelvra::Core
