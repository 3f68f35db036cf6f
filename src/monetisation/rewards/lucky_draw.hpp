#pragma once
// The two prize wheels.
//
// LuckyDraw spins its wheel on a hinge with a motor (host::HingeJoint2D, on the same object):
// 2 s after it starts, the motor slows down step by step to a random stop, and the cell the
// wheel stopped on (one of six 60-degree cells, 1..6) is kept in drawedCell. It runs once per
// start of its object.
//
// LuckyWheel turns its object by animation: 20 to 29 quick full turns, then three slower ones.

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/hinge_joint.hpp"
#include "host/routine.hpp"

class LuckyDraw : public host::Component {
public:
    // --- designer fields ---
    host::Handle<host::HingeJoint2D> joint;  // the wheel's hinge (the own object's when empty)
    int reduceSpeed = 5;

    // The motor settings being applied; copied from the hinge when the draw starts.
    host::JointMotor2D motor;
    // The cell the wheel stopped on, 1..6; 0 until it stops.
    int drawedCell = 0;

    static constexpr float kStartDelaySeconds = 2.0f;
    static constexpr float kStepSeconds = 0.01f;

    // One deceleration step: takes reduceSpeed x r from the speed, r a random integer from 1 to
    // 99 while the speed is above 1000 and from 1 to 3 otherwise, applies the settings to the
    // hinge and, when the speed reaches 0, stops the wheel there and records its cell. Returns
    // whether the wheel still turns.
    bool DecelerateStep();
    // The cell of a wheel angle in degrees: 1..6.
    static int CellOf(float degrees);

    void Start() override;

private:
    host::HingeJoint2D* Joint() const;
    host::Routine Draw();
};

class LuckyWheel : public host::Component {
public:
    static constexpr float kFastTurnSeconds = 0.2f;
    static constexpr float kSlowTurnSeconds = 0.3f;
    static constexpr int kSlowTurns = 3;

    // Quick turns of this start (20..29), for tests and logs.
    int fastTurns = 0;

    void Start() override;
};
