// The SDL backend on the software renderer at 540 x 960 (SDL's dummy video driver, as the
// headless game runs): CPU time of a frame of a Hard-board-like scene (80 tiles with backings,
// markers, a path, texts and UI), the process's peak memory in that scene, and the time from
// nothing to the first frame (window, art and sound generation, scene, first frame).

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "app/generated/art_and_sound.hpp"
#include "host/engine.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "sdl_demo_scene.hpp"

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

std::unique_ptr<host::sdl::SdlBackend> Backend() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    host::sdl::SdlOptions o;
    o.headless = true;
    return std::make_unique<host::sdl::SdlBackend>(o);
}

// Registered first so that it runs in a fresh process: the art is generated in it.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        host::Engine engine(Backend());
        app::generated::RegisterArtAndSound(engine);
        sdl_demo::BuildDemoScene("fruit");
        engine.Step();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
