/*
 * Spins two kinds of prize wheel in a headless engine and checks how they slow down and where they
 * stop. The motor-driven wheel runs at full speed first, then loses random amounts of speed step
 * by step until it rests, and its angle then decides the cell. The tween-driven wheel makes a
 * random number of fast turns followed by three slow ones. Seeding the random source before the
 * scene is loaded makes the draws repeat.
 */
#include "monetisation/rewards/lucky_draw.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/hinge_joint.hpp"
#include "host/null_backend.hpp"
#include "host/random.hpp"
#include "host/tween.hpp"

namespace {

class LuckyDrawTest : public ::testing::Test {
protected:
    LuckyDrawTest() : engine_(std::make_unique<host::NullBackend>()) {
        host::Random::Seed(7);
        engine_.RegisterScene("Wheel", 0, [this] {
            wheel_ = host::GameObject::Create("Wheel");
            hinge_ = wheel_->AddComponent<host::HingeJoint2D>();
            // motor() is read into a local copy, so the new speed reaches the hinge only through
            // SetMotor. Both happen before LuckyDraw is added, because that component copies the
            // hinge's motor when it starts.
            host::JointMotor2D motor = hinge_->motor();
            motor.motorSpeed = 2000.0f;
            hinge_->SetMotor(motor);
            draw_ = wheel_->AddComponent<LuckyDraw>();
        });
        engine_.LoadScene(0);
        engine_.StepFrames(2);
    }

    host::Engine engine_;
    host::GameObject* wheel_ = nullptr;
    host::HingeJoint2D* hinge_ = nullptr;
    LuckyDraw* draw_ = nullptr;
};

TEST_F(LuckyDrawTest, TheMotorTurnsTheWheelAtFullSpeedForTwoSeconds) {
    EXPECT_EQ(draw_->motor.motorSpeed, 2000.0f) << "copied from the hinge at start";
    const float before = hinge_->jointAngle();
    // Adding two full turns before the fmod keeps the argument positive even if the angle wrapped
    // past zero in between.
    engine_.StepSeconds(0.5);
    // 2000 degrees per second for half a second: 1000 degrees, 280 past two full turns.
    EXPECT_NEAR(std::fmod(hinge_->jointAngle() - before + 720.0f, 360.0f), 280.0f, 2.0f);
    EXPECT_EQ(hinge_->motor().motorSpeed, 2000.0f);
    // Zero means that no cell has been drawn yet, as the cells themselves count from 1.
    EXPECT_EQ(draw_->drawedCell, 0);
}

TEST_F(LuckyDrawTest, EachStepTakesFiveTo495AboveASpeedOf1000ThenFiveTo15) {
    // Steps past the two seconds at full speed, so the wheel is already in its slowing phase.
    engine_.StepSeconds(2.5);
    // Step the draw by hand from a known speed: the routine's steps are the same calls.
    draw_->motor.motorSpeed = 2000.0f;
    float speed = draw_->motor.motorSpeed;
    int fastSteps = 0;
    int slowSteps = 0;
    while (true) {
        const bool turning = draw_->DecelerateStep();
        const float taken = speed - draw_->motor.motorSpeed;
        EXPECT_EQ(hinge_->motor().motorSpeed, draw_->motor.motorSpeed) << "applied to the hinge";
        // The last step stops at zero instead of going below it, so it may take less than was
        // drawn. For that reason the checks on multiples of 5 and on the ranges come after this
        // exit.
        if (!turning) {
            EXPECT_EQ(draw_->motor.motorSpeed, 0.0f);
            EXPECT_LE(taken, speed);
            break;
        }
        EXPECT_EQ(static_cast<int>(taken) % 5, 0) << taken;
        if (speed > 1000.0f) {
            EXPECT_GE(taken, 5.0f);
            EXPECT_LE(taken, 495.0f);
            ++fastSteps;
        } else {
            EXPECT_GE(taken, 5.0f);
            EXPECT_LE(taken, 15.0f);
            ++slowSteps;
        }
        speed = draw_->motor.motorSpeed;
        // Ends the loop with a failure if the speed should never reach zero.
        ASSERT_LT(fastSteps + slowSteps, 10000);
    }
    EXPECT_GT(fastSteps, 0);
    EXPECT_GT(slowSteps, 60) << "at most 15 a step from 1000 down";
    EXPECT_EQ(draw_->drawedCell, LuckyDraw::CellOf(hinge_->jointAngle()));
    EXPECT_FALSE(draw_->DecelerateStep()) << "a stopped wheel stays stopped";
}

TEST_F(LuckyDrawTest, TheRoutineStopsTheWheelOnACell) {
    engine_.StepSeconds(60.0);
    EXPECT_EQ(hinge_->motor().motorSpeed, 0.0f);
    EXPECT_GE(draw_->drawedCell, 1);
    EXPECT_LE(draw_->drawedCell, 6);
    const float stoppedAt = hinge_->jointAngle();
    // One more second shows that the angle stays put once the motor is at rest.
    engine_.StepSeconds(1.0);
    EXPECT_EQ(hinge_->jointAngle(), stoppedAt);
    EXPECT_EQ(draw_->drawedCell, LuckyDraw::CellOf(stoppedAt));
}

TEST(LuckyDrawCells, SixCellsOf60Degrees) {
    // The angle is brought into 0 to 360 and each cell includes its lower edge: 185 lies in the
    // fourth span, -30 becomes 330 and so cell 6, and 725 becomes 5 and so cell 1.
    const struct {
        float degrees;
        int cell;
    } cases[] = {{0, 1}, {59.9f, 1}, {60, 2}, {185, 4}, {359.9f, 6}, {360, 1}, {-30, 6}, {725, 1}};
    for (const auto& c : cases) EXPECT_EQ(LuckyDraw::CellOf(c.degrees), c.cell) << c.degrees;
}

TEST(LuckyWheelTest, TurnsQuicklyTwentyToTwentyNineTimesThenThreeSlowTurns) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    host::Random::Seed(3);
    LuckyWheel* wheel = nullptr;
    engine.RegisterScene("Wheel", 0,
                         [&wheel] { wheel = host::GameObject::Create("Wheel")->AddComponent<LuckyWheel>(); });
    engine.LoadScene(0);
    engine.StepFrames(2);
    ASSERT_GE(wheel->fastTurns, 20);
    ASSERT_LE(wheel->fastTurns, 29);
    const double fast = wheel->fastTurns * LuckyWheel::kFastTurnSeconds;
    // Stops 0.1 s short of the end of the fast turns. The next step ends 0.1 s short of the end of
    // the slow ones, and the last 0.2 s carries the wheel past it.
    engine.StepSeconds(fast - 0.1);
    EXPECT_TRUE(host::Tween::IsTweening(wheel->gameObject()));
    engine.StepSeconds(0.1 + 3 * LuckyWheel::kSlowTurnSeconds - 0.1);
    EXPECT_TRUE(host::Tween::IsTweening(wheel->gameObject())) << "the slow turns";
    engine.StepSeconds(0.2);
    EXPECT_FALSE(host::Tween::IsTweening(wheel->gameObject()));
    EXPECT_NEAR(std::fmod(wheel->transform().localEulerAngles().z + 3600.0f, 360.0f), 0.0f, 0.5f)
        << "whole turns end where they began";
}

}  // namespace
