// The windowed game at rest, in a process of its own so that its peak memory is the game's:
// the real window backend on SDL's dummy video driver (software renderer, real frame time and
// pacing), started as the program starts it with `--ads off` (so that no gift offer animates
// over the home screen of a first start), left on the home screen.
//
//   cpu_percent   CPU time the process spends per second of wall time on the idle home screen,
//                 in percent of one core (every thread counted)
//   peak_RSS_MB   the process's peak resident memory over the whole run
//   drawn_frames  frames drawn during the measured seconds (an idle screen draws none)

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "app/program/ads_setup.hpp"
#include "app/generated/game_assets.hpp"
#include "app/generated/art_and_sound.hpp"
#include "app/scenes/scenes.hpp"
#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/prefs.hpp"
#include "host/sdl/sdl_backend.hpp"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Runs the engine's real loop (the backend paces it) for `seconds` of wall time.
void RunFor(host::Engine& engine, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) engine.Step();
}

void BM_IdleHomeScreenWindowed(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    host::Log::SetThreshold(host::LogLevel::Error);
    host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    Settings::SetSaveMode(0);
    app_ads::AdSetup ads;
    ads.mode = ad_network::SimulationMode::Off;
    app_ads::Configure(std::move(ads));
    host::sdl::SdlOptions options;  // windowed, as the program opens it
    auto backendOwned = std::make_unique<host::sdl::SdlBackend>(options);
    host::sdl::SdlBackend* backend = backendOwned.get();
    host::Engine engine(std::move(backendOwned));
    app::generated::ArtOptions art;
    art.keepForLaterEngines = false;
    if (const host::Status assets = game_assets::Register(engine, art); !assets) {
        state.SkipWithError(assets.error().c_str());
        return;
    }
    app_scenes::RegisterScenes(engine);
    engine.LoadScene(0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (engine.activeSceneName() != app_scenes::kHomeScene && std::chrono::steady_clock::now() < deadline)
        engine.Step();
    if (engine.activeSceneName() != app_scenes::kHomeScene) {
        state.SkipWithError("the home screen did not come up");
        return;
    }
    RunFor(engine, 2.0);  // the home screen's entrance plays out

    const double measured = static_cast<double>(state.range(0));
    double cpu = 0.0;
    int drawn = 0;
    for (auto _ : state) {
        const int drawnBefore = backend->drawnFrames();
        const double cpuBefore = CpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        RunFor(engine, measured);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        cpu = (CpuSeconds() - cpuBefore) / wall;
        drawn = backend->drawnFrames() - drawnBefore;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_percent"] = 100.0 * cpu;
    state.counters["peak_RSS_MB"] = PeakMegabytes();
    state.counters["drawn_frames"] = drawn;
    engine.Quit();
}
BENCHMARK(BM_IdleHomeScreenWindowed)
    ->Arg(5)
    ->ArgName("seconds")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
