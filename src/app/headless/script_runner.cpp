#include "app/headless/script_runner.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless/state_dump.hpp"
#include "board/base_util.hpp"
#include "game/game_manager.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/handle.hpp"
#include "host/input.hpp"
#include "host/null_backend.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/quit_signals.hpp"
#include "host/render/camera.hpp"
#include "host/scene.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/wall_clock.hpp"
#include "play/map_ui.hpp"

namespace {

using script::Command;

bool IsAtOrBelow(const host::GameObject* object, const host::GameObject* ancestor) {
    for (const host::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string Pixel(host::Vec2 p) {
    std::ostringstream out;
    out << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
    return out.str();
}

std::string StateName(const GameManager& manager) { return std::string(GameStateName(manager.CurrentState())); }

// The manager of `game` while it is still the game on screen (not destroyed, nor about to be).
bool Live(const host::Handle<GameManager>& game) { return game && !game->destroyRequested(); }

bool Transient(GameState state) {
    switch (state) {
        case GameState::Entry:
        case GameState::LoadSavedGame:
        case GameState::StartGame:
        case GameState::Matching:
        case GameState::ResetMap:
        case GameState::CreateNextLevel:
            return true;
        default:
            return false;
    }
}

// Why a file cannot be written at `path` because of its folder, or nothing.
std::optional<std::string> MissingFolder(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) return std::nullopt;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return std::nullopt;
    if (std::filesystem::exists(folder, ec)) return "\"" + folder.string() + "\" is not a folder";
    return "the folder \"" + folder.string() + "\" does not exist (scripts do not create folders)";
}

}  // namespace

int ScriptRunner::FramesFor(double seconds) const {
    return static_cast<int>(std::ceil(seconds / engine_.fixedStep() - 1e-9));
}

void ScriptRunner::StepFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !engine_.hasQuit(); ++i) engine_.Step();
}

bool ScriptRunner::WaitForScene(const std::string& scene, double seconds) {
    for (int i = FramesFor(seconds); i > 0 && !engine_.hasQuit(); --i) {
        if (host::ActiveSceneName() == scene) return true;
        engine_.Step();
    }
    return host::ActiveSceneName() == scene;
}

bool ScriptRunner::Interrupted(int line) {
    if (!engine_.hasQuit() || host::quit_signals::Received() == 0) return false;
    interruptedLine_ = line;
    return true;
}

std::optional<ScriptRunner::Failure> ScriptRunner::Run(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        if (!quit_ && Interrupted(command.line)) return std::nullopt;
        if (engine_.hasQuit() || quit_)
            return Failure{command.line, "the game has quit; nothing more can run"};
        expectationFailed_ = false;
        std::optional<std::string> error = Execute(command);
        // A command cut short by a quit signal did not fail: the game quit under it.
        if (!quit_ && Interrupted(command.line)) return std::nullopt;
        if (error) return Failure{command.line, *error, expectationFailed_};
        if (quit_) break;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Execute(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Wait:
            StepFrames(FramesFor(c.seconds));
            return std::nullopt;
        case Command::Kind::Frames:
            StepFrames(c.frames);
            return std::nullopt;
        case Command::Kind::Click:
            return Click(c.text);
        case Command::Kind::Tap:
            Tap(c.x, c.y);
            return std::nullopt;
        case Command::Kind::TapCell:
            return TapCell(c.row, c.col);
        case Command::Kind::Pair:
            return Pair();
        case Command::Kind::Key:
            engine_.input().PressKey(c.key);
            engine_.Step();
            engine_.input().ReleaseKey(c.key);
            engine_.Step();
            return std::nullopt;
        case Command::Kind::FocusOut:
        case Command::Kind::FocusIn:
            // What the window backend reports when the window is left or minimised, and back.
            engine_.SetPaused(c.kind == Command::Kind::FocusOut);
            engine_.Step();
            return std::nullopt;
        case Command::Kind::Screenshot:
            if (std::optional<std::string> missing = MissingFolder(c.text)) return "screenshot " + c.text + ": " + *missing;
            if (!engine_.backend().Screenshot(c.text)) {
                if (dynamic_cast<host::NullBackend*>(&engine_.backend()))
                    return "screenshot " + c.text +
                           ": this backend cannot write screenshots (the headless null backend draws nothing; a "
                           "build with the SDL backend can)";
                return "screenshot " + c.text + ": the frame could not be written (the log line above says why)";
            }
            return std::nullopt;
        case Command::Kind::Dump:
            return Dump(c.text);
        case Command::Kind::ClockOffset:
            host::WallClock::SetOffsetHours(c.seconds);
            return std::nullopt;
        case Command::Kind::Network:
            host::SetNetworkForcedOffline(c.text == "off");
            return std::nullopt;
        case Command::Kind::Expect:
            return Expect(c.text, c.value);
        case Command::Kind::Quit:
            engine_.Quit();
            host::Prefs::Save();
            quit_ = true;
            return std::nullopt;
    }
    return "unknown command";
}

void ScriptRunner::Tap(float x, float y) {
    engine_.input().PressPointer(x, y);
    engine_.Step();
    engine_.input().ReleasePointer(x, y);
    engine_.Step();
}

std::optional<std::string> ScriptRunner::Click(const std::string& name) {
    host::GameObject* target = nullptr;
    bool inactive = false;
    for (host::GameObject* object : engine_.objects()) {
        if (object->isTemplate() || object->destroyRequested() || object->name() != name) continue;
        if (!object->GetComponent<host::RectTransform>()) continue;
        if (!object->activeInHierarchy()) {
            inactive = true;
            continue;
        }
        target = object;
        break;
    }
    if (!target)
        return inactive ? "click " + name + ": the object is not shown now"
                        : "click " + name + ": no UI object of that name";
    const host::Rect r = target->GetComponent<host::RectTransform>()->ScreenRect();
    const host::Vec2 centre = r.center();
    if (!(r.w > 0.5f && r.h > 0.5f)) return "click " + name + ": the object has no size on screen now";
    host::GameObject* hit = host::EventSystem::RaycastTop(centre);
    if (!hit) return "click " + name + ": nothing takes presses at its centre " + Pixel(centre);
    if (!IsAtOrBelow(hit, target))
        return "click " + name + ": \"" + hit->name() + "\" lies over its centre " + Pixel(centre);
    Tap(centre.x, centre.y);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::TapCell(int row, int col) {
    MapUI* view = host::FindObjectOfType<MapUI>();
    if (!view || view->cellsPos.empty()) return "tap-cell: no board on screen";
    if (row < 0 || col < 0 || row >= view->rowNum || col >= view->colNum)
        return "tap-cell " + std::to_string(row) + " " + std::to_string(col) + ": the board has rows 0 to " +
               std::to_string(view->rowNum - 1) + " and columns 0 to " + std::to_string(view->colNum - 1);
    host::Camera* camera = host::Camera::main();
    if (!camera) return "tap-cell: no camera";
    const host::Vec3 world = view->cellsPos[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    const host::Vec2 screen = camera->WorldToScreenPoint(world).xy();
    Tap(screen.x, screen.y);
    return std::nullopt;
}

// Every frame may end the play scene (a scene change that was under way completes) and free its
// game manager, so no pointer to it is kept across a frame: the manager is held by a weak handle
// and looked up again after each frame.
std::optional<std::string> ScriptRunner::Pair() {
    if (!GameManager::Instance()) return "pair: no game on screen";
    for (int budget = FramesFor(5.0); budget > 0 && !engine_.hasQuit(); --budget) {
        const GameManager* now = GameManager::Instance();
        if (!now || !Transient(now->CurrentState())) break;
        engine_.Step();
    }
    const host::Handle<GameManager> game(GameManager::Instance());
    if (!Live(game)) return "pair: the game went away";
    if (game->CurrentState() != GameState::EnterLevel)
        return "pair: the board takes no taps in state " + StateName(*game);
    if (game->isPause) return "pair: the game is paused";
    if (game->currentPairCellIds.empty()) return "pair: the board has no available pair";
    const auto [firstId, secondId] = *game->currentPairCellIds.begin();
    const Cell first = BaseUtil::GetCellById(firstId, 0, game->col);
    const Cell second = BaseUtil::GetCellById(secondId, 0, game->col);
    auto gone = [&](const Cell& tapped) {
        return "pair: the game went away after the tap on " + tapped.ToString();
    };
    if (std::optional<std::string> error = TapCell(first.row, first.col)) return error;
    if (!Live(game)) return gone(first);
    if (std::optional<std::string> error = TapCell(second.row, second.col)) return error;
    if (!Live(game)) return gone(second);
    if (game->CurrentState() != GameState::Matching)
        return "pair: tapping " + first.ToString() + " and " + second.ToString() +
               " removed nothing (a cell selected before may have taken the first tap)";
    for (int budget = FramesFor(2.0); budget > 0 && !engine_.hasQuit(); --budget) {
        const GameManager* now = GameManager::Instance();
        if (!now || now->CurrentState() != GameState::Matching) break;
        engine_.Step();
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Dump(const std::string& path) {
    if (path == "-") {
        std::ostream& out = out_ ? *out_ : std::cout;
        out << state_dump::Capture().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        out.flush();
        if (!out) return "dump -: writing to standard output failed";
        return std::nullopt;
    }
    if (std::optional<std::string> missing = MissingFolder(path)) return "dump " + path + ": " + *missing;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "dump " + path + ": cannot write the file";
    out << state_dump::Capture().dump(2) << "\n";
    out.flush();
    if (!out) return "dump " + path + ": writing the file failed";
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Expect(const std::string& key, const std::string& value) {
    const nlohmann::json expected = nlohmann::json::parse(value, nullptr, false);
    if (expected.is_discarded()) return "expect " + key + ": the value is not JSON: " + value;
    const nlohmann::json state = state_dump::Capture();
    const auto found = state.find(key);
    if (found == state.end()) {
        std::string keys;
        for (const auto& [name, unused] : state.items()) keys += (keys.empty() ? "" : ", ") + name;
        return "expect " + key + ": the dump has no key \"" + key + "\" (its keys: " + keys + ")";
    }
    if (*found == expected) return std::nullopt;
    expectationFailed_ = true;
    return "expect " + key + ": expected " + expected.dump() + ", found " +
           found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
