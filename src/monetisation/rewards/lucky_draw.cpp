/*
 * Drives two independent wheels. LuckyDraw copies the hinge's motor settings, then a routine
 * lowers the speed in that copy and hands it back step by step until it reaches zero and the cell
 * is read from the joint angle. LuckyWheel uses tweens alone and starts its slow turns when the
 * quick ones complete.
 */
#include "monetisation/rewards/lucky_draw.hpp"

#include <cmath>
#include <string>

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/random.hpp"
#include "host/tween.hpp"

host::HingeJoint2D* LuckyDraw::Joint() const {
    if (host::HingeJoint2D* hinge = joint.get()) return hinge;
    return GetComponent<host::HingeJoint2D>();
}

int LuckyDraw::CellOf(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    // fmod keeps the sign: -30 becomes 330, which is cell 6.
    if (angle < 0.0f) angle += 360.0f;
    const int cell = static_cast<int>(angle / 60.0f) + 1;
    // A tiny negative angle can round up to exactly 360 in the addition above, which would give
    // cell 7.
    return cell > 6 ? 6 : cell;
}

void LuckyDraw::Start() {
    if (host::HingeJoint2D* hinge = Joint()) motor = hinge->motor();
    drawedCell = 0;
    StartRoutine(Draw());
}

bool LuckyDraw::DecelerateStep() {
    if (motor.motorSpeed <= 0.0f) return false;
    const int r = motor.motorSpeed > 1000.0f ? host::Random::Range(1, 100) : host::Random::Range(1, 4);
    motor.motorSpeed -= static_cast<float>(reduceSpeed * r);
    host::HingeJoint2D* hinge = Joint();
    const bool stopped = motor.motorSpeed <= 0.0f;
    if (stopped) {
        // The last step can overshoot zero, and a negative speed would drive the wheel backwards.
        motor.motorSpeed = 0.0f;
        const float angle = hinge ? hinge->jointAngle() : 0.0f;
        host::Log::Info("LuckyDraw stopped at " + std::to_string(angle) + " degrees");
        drawedCell = CellOf(angle);
    }
    if (hinge) hinge->SetMotor(motor);
    return !stopped;
}

host::Routine LuckyDraw::Draw() {
    co_await host::WaitSeconds{kStartDelaySeconds};
    while (DecelerateStep()) co_await host::WaitSeconds{kStepSeconds};
}

void LuckyWheel::Start() {
    host::GameObject* wheel = gameObject();
    fastTurns = host::Random::Range(20, 30);
    const host::Vec3 at = wheel->transform().localEulerAngles();
    // Each loop runs from the starting angle to one full turn less, so it ends where it began and
    // repeats without a jump.
    const host::Vec3 turned{at.x, at.y, at.z - 360.0f};
    host::Tween::Cancel(wheel);
    host::Tween::Rotate(wheel, turned, kFastTurnSeconds)
        .SetFrom(at)
        .SetEase(host::Ease::linear)
        .SetLoop(host::LoopType::loop, fastTurns)
        .SetOnComplete([wheel, at, turned] {
            host::Tween::Rotate(wheel, turned, kSlowTurnSeconds)
                .SetFrom(at)
                .SetEase(host::Ease::linear)
                .SetLoop(host::LoopType::loop, kSlowTurns);
        });
}
