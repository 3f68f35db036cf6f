/*
 * Checks the easing curves as plain calculations and the tweens by stepping an engine frame by
 * frame. The curve tests call the host functions directly, while the others share a fixture that
 * makes a fresh object for each test. They create a tween on an object, chain its settings, step
 * some frames, then compare the object's state and, in places, the returned handle or a callback's
 * record. The expected numbers rest on 60 steps per second, so 0.5 seconds is 30 frames; another
 * step length would shift them.
 */
#include "host/tween.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/colorable.hpp"
#include "host_test_support.hpp"

using host::Ease;
using host_test::EngineTest;
using ::testing::ElementsAre;

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST(EaseCurves, StandardValuesAtTheMiddle) {
    // Values of the standard curves at t = 0.5, derived from their formulas.
    const EaseCase cases[] = {
        {Ease::linear, 0.5f},
        {Ease::easeInQuad, 0.25f},
        {Ease::easeOutQuad, 0.75f},
        {Ease::easeInOutQuad, 0.5f},
        {Ease::easeInCubic, 0.125f},
        {Ease::easeOutCubic, 0.875f},
        {Ease::easeInOutCubic, 0.5f},
        {Ease::easeInQuart, 0.0625f},
        {Ease::easeOutQuart, 0.9375f},
        {Ease::easeInOutQuart, 0.5f},
        {Ease::easeInQuint, 0.03125f},
        {Ease::easeOutQuint, 0.96875f},
        {Ease::easeInOutQuint, 0.5f},
        {Ease::easeInSine, 0.2928932f},
        {Ease::easeOutSine, 0.7071068f},
        {Ease::easeInOutSine, 0.5f},
        {Ease::easeInExpo, 0.03125f},
        {Ease::easeOutExpo, 0.96875f},
        {Ease::easeInOutExpo, 0.5f},
        {Ease::easeInCirc, 0.1339746f},
        {Ease::easeOutCirc, 0.8660254f},
        {Ease::easeInOutCirc, 0.5f},
        {Ease::spring, 1.0510158f},
        {Ease::easeInBounce, 0.234375f},
        {Ease::easeOutBounce, 0.765625f},
        {Ease::easeInOutBounce, 0.5f},
        {Ease::easeInBack, -0.0876975f},
        {Ease::easeOutBack, 1.0876975f},
        {Ease::easeInOutBack, 0.5f},
        {Ease::easeInElastic, -0.015625f},
        {Ease::easeOutElastic, 1.015625f},
        {Ease::easeInOutElastic, 0.5f},
        {Ease::punch, -0.0270633f},
    };
    // Ties the table to the enum's size, so a curve added to the enum without a row here fails the
    // test.
    EXPECT_EQ(std::size(cases), static_cast<std::size_t>(host::kEaseCount));
    for (const auto& c : cases) {
        // Punch swings out and returns to its start, so its fraction at t = 1 is 0 where the other
        // curves reach 1.
        const float end = c.ease == Ease::punch ? 0.0f : 1.0f;
        // The name is streamed into each check because the loop shares these lines between all
        // rows; a failure would not otherwise show which curve broke.
        EXPECT_NEAR(host::EaseFraction(c.ease, 0.0f), 0.0f, 1e-6f) << host::EaseName(c.ease);
        EXPECT_NEAR(host::EaseFraction(c.ease, 0.5f), c.atHalf, 1e-5f) << host::EaseName(c.ease);
        EXPECT_NEAR(host::EaseFraction(c.ease, 1.0f), end, 1e-6f) << host::EaseName(c.ease);
    }
    // The quadratic fraction at 0.5 is 0.25, so the value is 10 + (20 - 10) * 0.25 = 12.5.
    EXPECT_NEAR(host::EaseValue(Ease::easeInQuad, 10.0f, 20.0f, 0.5f), 12.5f, 1e-5f);
    EXPECT_EQ(host::EaseFraction(Ease::linear, 2.0f), 1.0f);  // clamped
}

// Pins the numeric values, so inserting or reordering enumerators fails here even if every curve
// still computes correctly.
TEST(EaseCurves, TheNumberingIsFixed) {
    EXPECT_EQ(static_cast<int>(Ease::easeOutExpo), 16);
    EXPECT_EQ(static_cast<int>(Ease::linear), 21);
    EXPECT_EQ(static_cast<int>(Ease::spring), 22);
    EXPECT_EQ(static_cast<int>(Ease::easeOutBack), 27);
    EXPECT_EQ(static_cast<int>(Ease::punch), 32);
    EXPECT_STREQ(host::EaseName(Ease::easeInOutElastic), "easeInOutElastic");
    EXPECT_EQ(static_cast<int>(host::LoopType::pingPong), 2);
}

// Gives the colour tweens something to read and write. Starting from opaque white lets a test see
// whether an alpha tween leaves the other channels alone.
struct Tinted : host::Component, host::IColorable {
    host::Color c = host::Color::White();
    host::Color color() const override { return c; }
    void SetColor(host::Color v) override { c = v; }
};

class TweenTest : public EngineTest {
protected:
    host::GameObject* go = nullptr;
    void SetUp() override { go = Make("go"); }
    float x() const { return go->transform().localPosition().x; }
};

TEST_F(TweenTest, CompletesAtTheFrameItsDurationEndsWithTheFinalValue) {
    int completedAt = 0;
    auto t = host::Tween::MoveLocal(go, {10, 0, 0}, 0.5f).SetEase(Ease::linear).SetOnComplete([&] {
        completedAt = frame();
    });
    // 15 of the tween's 30 frames, so a linear move from 0 to 10 is at 5.
    engine.StepFrames(15);
    EXPECT_NEAR(x(), 5.0f, 1e-4f);
    EXPECT_TRUE(host::Tween::IsTweening(go));
    // Runs to frame 35, past the end. A callback that came late or fired again would leave a
    // number other than 30 in completedAt.
    engine.StepFrames(20);
    EXPECT_EQ(completedAt, 30);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_TRUE(t.done());
    EXPECT_TRUE(t.completed());
    EXPECT_FALSE(host::Tween::IsTweening(go));
}

TEST_F(TweenTest, DelayDefersTheStartAndTheStartingValueIsReadThen) {
    // Both the delay and the move take 15 frames, so the tween should end at frame 30.
    auto t = host::Tween::MoveLocal(go, {10, 0, 0}, 0.25f).SetEase(Ease::linear).SetDelay(0.25f);
    go->transform().SetLocalPosition({2, 0, 0});  // moved during the delay
    engine.StepFrames(14);
    EXPECT_EQ(x(), 2.0f);  // still in the delay
    // Now at frame 22: 15 frames of delay and 7 of movement. The start is the 2 set during the
    // delay, so x is 2 + 8 * 7 / 15, about 5.73.
    engine.StepFrames(8);
    EXPECT_NEAR(x(), 2.0f + 8.0f * 7.0f / 15.0f, 1e-3f);
    engine.StepFrames(8);
    EXPECT_EQ(x(), 10.0f);
    EXPECT_TRUE(t.completed());
    // With SetFrom the given start is used.
    host::Tween::MoveLocal(go, {0, 0, 0}, 0.5f).SetEase(Ease::linear).SetFrom(host::Vec3(4, 0, 0));
    // Halfway from 4 to 0 is 2. The object stood at 10, so a start read from it would give 5
    // instead.
    engine.StepFrames(15);
    EXPECT_NEAR(x(), 2.0f, 1e-4f);
}

TEST_F(TweenTest, LoopAndPingPongCounts) {
    int completions = 0;
    // The loop count is the total number of runs, not extra repeats: two runs of 15 frames end at
    // frame 30.
    auto loop = host::Tween::MoveLocal(go, {10, 0, 0}, 0.25f)
                    .SetEase(Ease::linear)
                    .SetLoop(host::LoopType::loop, 2)
                    .SetOnComplete([&] { ++completions; });
    engine.StepFrames(15 + 7);  // into the second run: restarted from the beginning
    EXPECT_NEAR(x(), 10.0f * 7.0f / 15.0f, 1e-3f);
    engine.StepFrames(8);
    EXPECT_EQ(x(), 10.0f);
    // One completion after two runs: the callback belongs to the whole tween, not to each run.
    EXPECT_EQ(completions, 1);

    auto* other = Make("other");
    // Here the count is in legs, so 2 means once out and once back, and the object finishes where
    // it began.
    auto pp = host::Tween::MoveLocal(other, {10, 0, 0}, 0.25f)
                  .SetEase(Ease::linear)
                  .SetLoop(host::LoopType::pingPong, 2)
                  .SetOnComplete([&] { ++completions; });
    engine.StepFrames(15);
    EXPECT_NEAR(other->transform().localPosition().x, 10.0f, 1e-3f);
    // Five frames into the return leg, 10 of its 15 frames remain, so x is 10 * 10 / 15, about
    // 6.67.
    engine.StepFrames(5);  // on the way back
    EXPECT_NEAR(other->transform().localPosition().x, 10.0f * 10.0f / 15.0f, 1e-3f);
    engine.StepFrames(10);
    EXPECT_EQ(other->transform().localPosition().x, 0.0f);  // there and back
    // The counter is shared with the first tween, so 2 means one completion from each.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(pp.completed());
}

TEST_F(TweenTest, EndlessPingPongRunsUntilCancelledWithoutCompletion) {
    bool completed = false;
    // No count is given to SetLoop, which makes the tween endless. A leg takes 6 frames, so the
    // 600 frames below cover 100 legs.
    host::Tween::Scale(go, {2, 2, 2}, 0.1f).SetLoop(host::LoopType::pingPong).SetEase(Ease::linear).SetOnComplete([&] {
        completed = true;
    });
    engine.StepFrames(600);
    EXPECT_TRUE(host::Tween::IsTweening(go));
    const float scale = go->transform().localScale().x;
    host::Tween::Cancel(go);
    EXPECT_FALSE(host::Tween::IsTweening(go));
    engine.StepFrames(3);
    EXPECT_EQ(go->transform().localScale().x, scale);  // left where it was
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CancelOneTweenLeavesTheOthers) {
    auto a = host::Tween::MoveLocal(go, {10, 0, 0}, 0.5f);
    auto b = host::Tween::RotateZ(go, 90.0f, 0.5f).SetEase(Ease::linear);
    // Cancelled before any frame is stepped, so x must still be 0 at the end while the rotation on
    // the same object runs its full 30 frames.
    host::Tween::Cancel(a);
    EXPECT_TRUE(a.done());
    // A handle is done once its tween has ended in any way, but completed only if it ran to its
    // end.
    EXPECT_FALSE(a.completed());
    engine.StepFrames(30);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(go->transform().localEulerAngles().z, 90.0f);
    EXPECT_TRUE(b.completed());
}

TEST_F(TweenTest, IgnoreTimeScale) {
    host::Time::SetTimeScale(0.0f);
    auto scaled = host::Tween::MoveLocal(go, {10, 0, 0}, 0.1f);
    auto* other = Make("other");
    auto unscaled = host::Tween::MoveLocal(other, {10, 0, 0}, 0.1f).SetIgnoreTimeScale(true);
    // Six frames are the full 0.1 seconds. At time scale 0 the ordinary tween gets no time at all,
    // so it stays pending instead of finishing.
    engine.StepFrames(6);
    EXPECT_TRUE(unscaled.completed());
    EXPECT_FALSE(scaled.done());
    EXPECT_EQ(x(), 0.0f);
}

TEST_F(TweenTest, TweenCreatedDuringAFrameStartsAdvancingInTheNext) {
    struct StartsTween : host::Component {
        int completedAt = 0;
        void Start() override {
            // 0.05 seconds is 3 frames. The lambda captures this, so the component has to outlive
            // the tween.
            host::Tween::Scale(gameObject(), {0, 0, 0}, 0.05f).SetOnComplete([this] {
                completedAt = host::Time::frameCount();
            });
        }
    };
    auto* s = go->AddComponent<StartsTween>();
    engine.StepFrames(6);
    EXPECT_EQ(s->completedAt, 4);  // created in frame 1, advanced in frames 2..4
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    bool completed = false;
    auto t = host::Tween::Move(go, {1, 1, 0}, 0.5f).SetOnComplete([&] { completed = true; });
    // The handle is still queried after its target is gone: it must report done, yet the
    // completion callback must not run.
    host::Destroy(go);
    engine.StepFrames(40);
    EXPECT_TRUE(t.done());
    EXPECT_FALSE(completed);
    EXPECT_EQ(host::Tween::Count(), 0);
}

TEST_F(TweenTest, AlphaColourAndValue) {
    auto* tint = go->AddComponent<Tinted>();
    host::Tween::Alpha(go, 0.0f, 0.5f).SetEase(Ease::linear);
    engine.StepFrames(15);
    EXPECT_NEAR(tint->c.a, 0.5f, 1e-4f);
    EXPECT_EQ(tint->c.r, 1.0f);
    engine.StepFrames(15);
    EXPECT_EQ(tint->c.a, 0.0f);

    // Starts from the transparent white that the alpha tween left behind, so alpha has to change
    // along with the other channels.
    host::Tween::Color(go, host::Color::Red(), 0.5f).SetEase(Ease::linear);
    engine.StepFrames(30);
    EXPECT_EQ(tint->c, host::Color::Red());

    std::vector<float> values;
    // The callback receives 1/3, 2/3 and 1 over three frames. The starting 0 is not reported, and
    // the two spare frames below show that calls stop at the end.
    host::Tween::Value(go, 0.0f, 1.0f, 0.05f, [&](float v) { values.push_back(v); }).SetEase(Ease::linear);
    EXPECT_TRUE(host::Tween::IsTweening(go));
    engine.StepFrames(5);
    // An ASSERT, because the indexing below would read out of range if there were fewer values.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 1.0f / 3.0f, 1e-4f);
    EXPECT_EQ(values[2], 1.0f);
}

TEST_F(TweenTest, WorldMoveUnderAParent) {
    auto* parent = Make("parent");
    parent->transform().SetLocalPosition({5, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    go->SetParent(parent);
    // The target is in world space. With the parent at x = 5 and scale 2, world 9 is local (9 - 5)
    // / 2 = 2. The ease is left at its default, since only the end position is checked.
    host::Tween::Move(go, {9, 4, 0}, 0.1f);
    engine.StepFrames(6);
    EXPECT_NEAR(go->transform().position().x, 9.0f, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(go->transform().localPosition().x, 2.0f, 1e-4f);
}

}  // namespace
