#pragma once
// HingeJoint2D: an object turning about its own z axis on a hinge, driven by a motor. The model
// is kinematic: while the motor is used, the hinge turns the object by `motorSpeed` degrees per
// second of game time every frame (positive turns counter-clockwise, as the z angle grows); the
// maximum torque is kept with the settings for callers that read and write them, and a motor
// with no torque cannot turn the wheel. Nothing else moves the object.
//
//   auto* hinge = wheel->AddComponent<host::HingeJoint2D>();
//   host::JointMotor2D m = hinge->motor();   // read the settings
//   m.motorSpeed = 720.0f;
//   hinge->SetMotor(m);                      // write them back: applies from the next frame

#include "host/component.hpp"

namespace host {

struct JointMotor2D {
    float motorSpeed = 0.0f;  // degrees per second
    float maxMotorTorque = 10000.0f;
};

class HingeJoint2D : public Component {
public:
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(const JointMotor2D& motor) { motor_ = motor; }
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use) { useMotor_ = use; }

    // The object's z angle now, in [0, 360).
    float jointAngle() const;

    // Turns the object by motorSpeed x deltaTime.
    void Update() override;

private:
    JointMotor2D motor_;
    bool useMotor_ = true;
};

}  // namespace host
