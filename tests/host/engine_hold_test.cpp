// Holding the scenes: while something covers the app, only the kept object runs and no game
// time passes; released, everything continues where it stood.
#include <gtest/gtest.h>

#include <memory>

#include "host/component.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"
#include "host/time.hpp"
#include "host/tween.hpp"

namespace {

// Counts everything the engine does for it: updates, a routine that waits a frame at a time,
// one waiting real seconds, a repeating delayed call and an unscaled tween.
struct Counts {
    int updates = 0, frames = 0, realtimeWakes = 0, invokes = 0;
};

class Busy : public host::Component, public Counts {
public:
    void Start() override {
        StartRoutine(EveryFrame());
        StartRoutine(EveryRealSecond());
        InvokeRepeating("Tick", 0.1f, 0.1f);
        host::Tween::MoveLocal(gameObject(), {100, 0, 0}, 10.0f).SetIgnoreTimeScale(true);
    }
    void Update() override { ++updates; }

protected:
    void RegisterMethods(host::MethodTable& table) override {
        host::Component::RegisterMethods(table);
        table.Add<void()>("Tick", [this] { ++invokes; });
    }

private:
    host::Routine EveryFrame() {
        for (;;) {
            co_await host::NextFrame{};
            ++frames;
        }
    }
    host::Routine EveryRealSecond() {
        for (;;) {
            co_await host::WaitSecondsRealtime{1.0f};
            ++realtimeWakes;
        }
    }
};

TEST(EngineHoldTest, OnlyTheKeptObjectRunsAndNoGameTimePassesUntilTheHoldEnds) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    Busy* scene = host::GameObject::Create("Scene")->AddComponent<Busy>();
    host::GameObject* keeper = host::GameObject::Create("Ads");
    Busy* kept = host::GameObject::Create("AdChild", keeper)->AddComponent<Busy>();
    engine.StepSeconds(1.0);

    const Counts before = *scene;
    const float gameTime = host::Time::time();
    const float x = scene->transform().localPosition().x;
    const int keptUpdates = kept->updates;
    engine.HoldScenes(keeper);
    engine.StepSeconds(3.0);
    EXPECT_EQ(scene->updates, before.updates);
    EXPECT_EQ(scene->frames, before.frames);
    EXPECT_EQ(scene->realtimeWakes, before.realtimeWakes);
    EXPECT_EQ(scene->invokes, before.invokes);
    EXPECT_FLOAT_EQ(scene->transform().localPosition().x, x);
    EXPECT_FLOAT_EQ(host::Time::time(), gameTime);
    EXPECT_GE(kept->updates, keptUpdates + 180);
    EXPECT_GE(kept->realtimeWakes, 3);

    engine.ReleaseHold();
    engine.StepSeconds(0.5);
    EXPECT_GT(scene->updates, before.updates);
    EXPECT_GT(scene->frames, before.frames);
    EXPECT_GT(scene->invokes, before.invokes);
    EXPECT_GT(scene->transform().localPosition().x, x);
    EXPECT_NEAR(host::Time::time(), gameTime + 0.5f, 0.02f);
}

}  // namespace
