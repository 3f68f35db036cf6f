// One frame of a play-screen-sized scene on the null backend: 100 active objects with sprites
// and an Update, a few routines and tweens running. Target: under 50 microseconds a frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "host/engine.hpp"
#include "host/null_backend.hpp"
#include "host/render/camera.hpp"
#include "host/render/draw_list.hpp"
#include "host/render/render_device.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/tween.hpp"

namespace {

// Per-frame work of a typical tile: reads its state, nudges its transform.
class Tile : public host::Component {
public:
    void Update() override {
        auto p = transform().localPosition();
        p.z = static_cast<float>(host::Time::frameCount() % 2) * 0.01f;
        transform().SetLocalPosition(p);
    }
};

host::Routine Blink(host::GameObject* go) {
    for (;;) {
        co_await host::WaitSeconds{0.25f};
        go->transform().Rotate({0, 0, 15});
        co_await host::NextFrame{};
    }
}

void BuildScene(host::Engine& engine, int objects, int routines, int tweens) {
    std::vector<std::uint8_t> pixels(64 * 64 * 4, 255);
    const int texture = engine.backend().renderDevice()->CreateTexture(pixels.data(), 64, 64);
    auto sprite = std::make_shared<host::Sprite>();
    sprite->name = "tile";
    sprite->textureId = texture;
    sprite->textureSize = {64, 64};
    sprite->rect = {0, 0, 64, 64};
    sprite->pixelsPerUnit = 64;

    auto* cameraObject = host::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<host::Camera>()->SetOrthographicSize(8.0f);

    auto* board = host::GameObject::Create("Board");
    for (int i = 0; i < objects; ++i) {
        auto* go = host::GameObject::Create("Tile", board);
        go->transform().SetLocalPosition({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f, 0});
        go->AddComponent<host::SpriteRenderer>()->SetSprite(sprite);
        auto* tile = go->AddComponent<Tile>();
        if (i < routines) tile->StartRoutine(Blink(go));
        if (i >= objects - tweens)
            host::Tween::Scale(go, {1.2f, 1.2f, 1.0f}, 0.5f)
                .SetEase(host::Ease::easeInOutSine)
                .SetLoop(host::LoopType::pingPong);
    }
}

void BM_HostFrame(benchmark::State& state) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    BuildScene(engine, 100, 10, 10);
    engine.StepFrames(3);  // past the first frame's Starts
    for (auto _ : state) engine.Step();
    // Shows that the frame really drew the sprites.
    state.counters["draw_commands"] = static_cast<double>(engine.drawList().commands.size());
    state.SetLabel("100 sprites, 10 routines, 10 tweens");
}
BENCHMARK(BM_HostFrame)->Unit(benchmark::kMicrosecond);

// The core alone: no sprites to draw, only components, routines and tweens.
void BM_HostFrameNoSprites(benchmark::State& state) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    auto* board = host::GameObject::Create("Board");
    for (int i = 0; i < 100; ++i) {
        auto* go = host::GameObject::Create("Tile", board);
        auto* tile = go->AddComponent<Tile>();
        if (i < 10) tile->StartRoutine(Blink(go));
        if (i >= 90) host::Tween::Scale(go, {1.2f, 1.2f, 1.0f}, 0.5f).SetLoop(host::LoopType::pingPong);
    }
    engine.StepFrames(3);
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_HostFrameNoSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
