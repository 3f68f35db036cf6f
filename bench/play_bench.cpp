// The play screen on the null backend: one frame of the Hard board while a removal is under
// way, and a whole scripted Time-mode game of five levels, headless.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/program/ads_setup.hpp"
#include "app/generated/game_assets.hpp"
#include "app/scenes/scenes.hpp"
#include "dialogs/hud.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "app/headless/script.hpp"
#include "app/headless/script_runner.hpp"
#include "board/base_util.hpp"
#include "framework/general_options.hpp"
#include "framework/scene_manager.hpp"
#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "game/time_mode_manager.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/render/camera.hpp"
#include "host/routine.hpp"
#include "play/map_ui.hpp"

namespace {

// A running game with the real scenes: the boot scene, then the home scene.
struct Game {
    Game() : engine(std::make_unique<host::NullBackend>()) {
        host::Log::SetEnabled(false);
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        host::Random::Seed(2024);
        Settings::SetSaveMode(0);
        // No ads: no gift offer or rating pop-up comes over the board the benchmark plays.
        app_ads::AdSetup ads;
        ads.mode = ad_network::SimulationMode::Off;
        app_ads::Configure(std::move(ads));
        if (const host::Status assets = game_assets::Register(engine); !assets)
            throw std::runtime_error(assets.error());
        app_scenes::RegisterScenes(engine);
        engine.LoadScene(0);
        ScriptRunner(engine).WaitForScene("Home", 5.0);
    }
    ~Game() { host::Log::SetEnabled(true); }
    host::Engine engine;
};

void Tap(host::Engine& engine, const MapUI& view, Cell cell) {
    // The retention pop-ups (a rating request after a few removals) come over the board and
    // would take the taps; they are not what this measures.
    if (HUD* stack = dialogs::PersistentCanvas::Get()->Dialogs()) {
        stack->DismissAllFrames();
        engine.Step();
    }
    const host::Vec3 world = view.cellsPos[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
    const host::Vec2 p = host::Camera::main()->WorldToScreenPoint(world).xy();
    engine.input().PressPointer(p.x, p.y);
    engine.Step();
    engine.input().ReleasePointer(p.x, p.y);
    engine.Step();
}

// Starts the removal of the available pair (moving on to the next level when the board is
// cleared); false when none could be started.
bool StartRemoval(host::Engine& engine, GameManager& manager, const MapUI& view) {
    // A long run meets stuck boards; keep shuffle items in stock so the game never ends.
    if (manager.ShuffeNum() < 3) manager.SetShuffeNum(5);
    for (int guard = 0; guard < 600 && manager.CurrentState() != GameState::EnterLevel; ++guard) {
        // The Next button: the next level, and the level-complete panel out of the way.
        if (manager.CurrentState() == GameState::EndLevel) {
            if (auto* time = dynamic_cast<TimeModeManager*>(&manager))
                time->ClickOnNext();
            else
                manager.ClickonNext();
        }
        engine.Step();
    }
    if (manager.CurrentState() != GameState::EnterLevel) return false;
    if (manager.currentPairCellIds.empty()) manager.ResetMap();
    if (manager.currentPairCellIds.empty()) return false;
    const auto [a, b] = *manager.currentPairCellIds.begin();
    Tap(engine, view, BaseUtil::GetCellById(a, 0, manager.col));
    Tap(engine, view, BaseUtil::GetCellById(b, 0, manager.col));
    return manager.CurrentState() == GameState::Matching;
}

void BM_HardPlayFrameWithRemovalInFlight(benchmark::State& state) {
    Game game;
    host::RoutineRunner::Shared().Start(Kelvra::Core::SceneManager::Instance()->LoadSceneAsync(
        "TimeModeScene", Kelvra::Core::GeneralOptions::Create("difficultLevel", DifficultLevel::Hard, "gameMode",
                                                              GameMode::Time, "isSavedGame", false)));
    ScriptRunner(game.engine).WaitForScene("TimeModeScene", 5.0);
    game.engine.StepFrames(5);
    GameManager* manager = GameManager::Instance();
    MapUI* view = host::FindObjectOfType<MapUI>();
    if (!manager || !view) {
        state.SkipWithError("no play screen");
        return;
    }
    for (auto _ : state) {
        if (manager->CurrentState() != GameState::Matching) {
            state.PauseTiming();
            const bool started = StartRemoval(game.engine, *manager, *view);
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError(
                    ("no removal could be started in state " + std::string(GameStateName(manager->CurrentState())))
                        .c_str());
                break;
            }
        }
        game.engine.Step();
    }
}
BENCHMARK(BM_HardPlayFrameWithRemovalInFlight)->Unit(benchmark::kMicrosecond);

std::string FiveLevelScript() {
    std::ostringstream s;
    s << "click DynamicButton\nwait 1\n";
    for (int level = 0; level < 5; ++level) {
        for (int i = 0; i < 25; ++i) s << "pair\n";
        s << "wait 0.5\nclick NextButton\nwait 0.5\n";
    }
    return s.str();
}

void BM_ScriptedTimeGameOfFiveLevels(benchmark::State& state) {
    auto parsed = script::Parse(FiveLevelScript());
    const auto commands = parsed.value();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Game game;
        const int first = host::Time::frameCount();
        ScriptRunner runner(game.engine);
        std::optional<ScriptRunner::Failure> failure;
        for (const script::Command& command : commands) {
            // As in the frame benchmark: the retention pop-ups are not what this measures.
            if (HUD* stack = dialogs::PersistentCanvas::Get()->Dialogs()) stack->DismissAllFrames();
            if ((failure = runner.Run({command}))) break;
        }
        if (failure) {
            state.SkipWithError(("line " + std::to_string(failure->line) + ": " + failure->message).c_str());
            break;
        }
        frames += host::Time::frameCount() - first;
        if (GameManager* manager = GameManager::Instance(); !manager || manager->level != 1 || manager->score != 250) {
            state.SkipWithError("the game did not reach the sixth board with 250 points");
            break;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ScriptedTimeGameOfFiveLevels)->Unit(benchmark::kMillisecond);

}  // namespace
