// The SDL backend on the software renderer (SDL's dummy video driver, drawing every frame): CPU
// time of a frame of the game's Hard play screen at 540 x 960 and at 1080 x 1920 (under 8 ms),
// and of a test scene shaped like it (80 tiles with backings, markers, a path, texts and UI);
// the process's peak memory; the time from nothing to the home screen's first frame (window, art
// and sound generation, the boot and home scenes, in the program's order; under 250 ms); and the
// music's synthesis alone.

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <variant>

#include <benchmark/benchmark.h>

#include "app/generated/game_assets.hpp"
#include "app/generated/art_and_sound.hpp"
#include "app/generated/sound_synth.hpp"
#include "app/scenes/scenes.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "sdl_demo_scene.hpp"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::unique_ptr<host::sdl::SdlBackend> Backend(int width = 540, int height = 960) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    host::sdl::SdlOptions o;
    o.width = width;
    o.height = height;
    o.headless = true;
    o.drawEveryFrame = true;
    o.skipUnchangedFrames = false;  // these figures are the cost of drawing a frame
    return std::make_unique<host::sdl::SdlBackend>(o);
}

// The game up to its home screen on a headless SDL backend that draws every frame.
std::unique_ptr<host::Engine> StartGame(int width = 540, int height = 960) {
    host::Log::SetEnabled(false);
    app::generated::StartSoundSynthesis();  // first, as the program does
    host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    host::Random::Seed(2024);
    Settings::SetSaveMode(0);
    auto engine = std::make_unique<host::Engine>(Backend(width, height));
    if (const host::Status assets = game_assets::Register(*engine); !assets) throw std::runtime_error(assets.error());
    app_scenes::RegisterScenes(*engine);
    engine->LoadScene(0);
    while (engine->activeSceneName() != app_scenes::kHomeScene && engine->clock().frameCount < 600) engine->Step();
    return engine;
}

// Registered first so that it runs in a fresh process: the art is generated in it.
void BM_StartToHomeFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto engine = StartGame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        state.counters["frames"] = engine->clock().frameCount;
    }
    host::Log::SetEnabled(true);
}
BENCHMARK(BM_StartToHomeFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The music loop's synthesis alone (on its own thread at start-up, beside the art).
void BM_MusicSynthesis(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(app::generated::SynthMusic(app::generated::kSampleRate));
}
BENCHMARK(BM_MusicSynthesis)->Unit(benchmark::kMillisecond);

// The Hard board of the Time mode (the home screen's Classic button), at rest; with popup 1, the
// pause pop-up open over it. width x height: the 540 x 960 window, and 1080 x 1920 (full screen
// on a portrait monitor), which must stay within a 60 Hz frame with room to spare (under 8 ms).
void BM_HardPlayScreenFrame(benchmark::State& state) {
    auto engine = StartGame(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    const char* script =
        state.range(0) ? "click ClassicButton\nwait 2\nclick PauseButton\nwait 1\n" : "click ClassicButton\nwait 2\n";
    auto commands = script::Parse(script).value();
    if (auto failure = ScriptRunner(*engine).Run(commands)) {
        state.SkipWithError(failure->message.c_str());
        return;
    }
    for (auto _ : state) engine->Step();
    auto& backend = static_cast<host::sdl::SdlBackend&>(engine->backend());
    state.counters["draw_calls"] = backend.lastDrawCalls();
    state.counters["peak_MB"] = PeakMegabytes();
    engine.reset();
    host::Log::SetEnabled(true);
}
BENCHMARK(BM_HardPlayScreenFrame)
    ->ArgNames({"popup", "width", "height"})
    ->Args({0, 540, 960})
    ->Args({1, 540, 960})
    ->Args({0, 1080, 1920})
    ->Args({1, 1080, 1920})
    ->Unit(benchmark::kMillisecond);

void BM_HardSceneFrame(benchmark::State& state) {
    host::Engine engine(Backend());
    app::generated::RegisterArtAndSound(engine);
    sdl_demo::DemoScene scene = sdl_demo::BuildDemoScene("fruit", state.range(0) != 0);
    engine.StepFrames(10);
    int frame = 0;
    for (auto _ : state) {
        sdl_demo::AnimateDemoScene(scene, frame++);
        engine.Step();
    }
    auto& backend = static_cast<host::sdl::SdlBackend&>(engine.backend());
    state.counters["draw_calls"] = backend.lastDrawCalls();
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_HardSceneFrame)->Arg(0)->Arg(1)->ArgName("popup")->Unit(benchmark::kMillisecond);

}  // namespace
