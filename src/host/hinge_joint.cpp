#include "host/hinge_joint.hpp"

#include <cmath>

#include "host/game_object.hpp"
#include "host/time.hpp"
#include "host/transform.hpp"

namespace host {

float HingeJoint2D::jointAngle() const {
    float angle = std::fmod(transform().localEulerAngles().z, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle >= 360.0f ? 0.0f : angle;
}

void HingeJoint2D::Update() {
    if (!useMotor_ || motor_.maxMotorTorque <= 0.0f || motor_.motorSpeed == 0.0f) return;
    Transform& t = transform();
    Vec3 euler = t.localEulerAngles();
    // Kept within one turn so that a long spin does not lose float precision.
    euler.z = std::fmod(euler.z + motor_.motorSpeed * Time::deltaTime(), 360.0f);
    t.SetLocalEulerAngles(euler);
}

}  // namespace host
