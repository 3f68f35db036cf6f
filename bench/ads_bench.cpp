// The start-up through the orchestrator's loading screen, and the play screen with the banner
// showing, on the null backend and on the SDL software renderer.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <variant>

#include "app/program/ads_setup.hpp"
#include "app/generated/game_assets.hpp"
#include "app/scenes/scenes.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/sdl/sdl_backend.hpp"
#include "monetisation/network/simulated_ad_host.hpp"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<host::Backend> MakeBackend(bool sdl) {
    if (!sdl) return std::make_unique<host::NullBackend>();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    host::sdl::SdlOptions o;
    o.headless = true;
    o.drawEveryFrame = true;
    return std::make_unique<host::sdl::SdlBackend>(o);
}

// The ads as `--ads fill`, with the shipped configuration or one with a banner on the play page.
void ConfigureAds(bool bannerInGame) {
    app_ads::AdSetup setup;
    setup.mode = ad_network::SimulationMode::Fill;
    setup.seed = 7;
    Ad_Configs configs = app_ads::ShippedConfigs();
    if (bannerInGame) configs.M_Ad_BannerAtPage[static_cast<int>(PageType::InGame)].IsActive = true;
    setup.configs = configs;
    app_ads::Configure(setup);
}

std::unique_ptr<host::Engine> NewGame(bool sdl) {
    host::Log::SetEnabled(false);
    host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    host::Random::Seed(2024);
    Settings::SetSaveMode(0);
    auto engine = std::make_unique<host::Engine>(MakeBackend(sdl));
    if (const host::Status assets = game_assets::Register(*engine); !assets) throw std::runtime_error(assets.error());
    app_scenes::RegisterScenes(*engine);
    return engine;
}

// From nothing to the loading screen's first frame (the counter loading_ms) and on to the home
// screen's first frame (the time, and home_ms), as `twinlink` starts. Registered first, on the
// SDL software renderer, so that it runs in a fresh process: the art is generated in it. The
// null-backend run that follows finds the art already made.
void BM_StartToLoadingAndHome(benchmark::State& state) {
    const bool sdl = state.range(0) != 0;
    ConfigureAds(false);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto engine = NewGame(sdl);
        engine->LoadScene(0);
        engine->Step();
        const auto loading = Clock::now();
        while (engine->activeSceneName() != app_scenes::kHomeScene && engine->clock().frameCount < 600) engine->Step();
        engine->Step();  // the home screen's first frame drawn
        const auto home = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(home - t0).count());
        state.counters["loading_ms"] = std::chrono::duration<double, std::milli>(loading - t0).count();
        state.counters["home_ms"] = std::chrono::duration<double, std::milli>(home - t0).count();
        state.counters["frames"] = engine->clock().frameCount;
        engine.reset();
    }
    host::Log::SetEnabled(true);
}
BENCHMARK(BM_StartToLoadingAndHome)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("sdl")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One frame of the Normal board of the Time mode with the banner on screen.
void BM_PlayFrameWithBanner(benchmark::State& state) {
    const bool sdl = state.range(0) != 0;
    ConfigureAds(true);
    auto engine = NewGame(sdl);
    engine->LoadScene(0);
    ScriptRunner runner(*engine);
    runner.WaitForScene(app_scenes::kHomeScene, 10.0);
    auto commands = script::Parse("click DynamicButton\nwait 2\n").value();
    if (auto failure = runner.Run(commands)) {
        state.SkipWithError(failure->message.c_str());
        return;
    }
    auto* ads = ad_network::SimulatedAdHost::Instance();
    if (!ads || ads->network()->VisibleBanner() == ad_network::kNoAd) {
        state.SkipWithError("no banner on the play screen");
        return;
    }
    for (auto _ : state) engine->Step();
    engine.reset();
    host::Log::SetEnabled(true);
}
BENCHMARK(BM_PlayFrameWithBanner)->Arg(0)->Arg(1)->ArgName("sdl")->Unit(benchmark::kMicrosecond);

}  // namespace
