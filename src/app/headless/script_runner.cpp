/*
 * Carries out script commands on a running engine, one after another, as coroutines that hand
 * control back whenever a frame must pass. Run and WaitForScene step the engine themselves through
 * Drive; after Begin an outer loop steps it and calls AfterFrame once per frame. Both ways share
 * RunAll, which passes each command to Execute and stops at the first error text, adding the
 * script line to it. The engine, the driver and flags such as quit_ are shared state, so one task
 * chain runs at a time.
 */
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

// The object itself counts, and a null object gives false. ControlCentre needs this because a
// press on a button may land on a child of it.
bool IsAtOrBelow(const host::GameObject* object, const host::GameObject* ancestor) {
    for (const host::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// Rounds to the nearest pixel, for messages only: (359.6, 640.2) reads "(360, 640)".
std::string Pixel(host::Vec2 p) {
    std::ostringstream out;
    out << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
    return out.str();
}

std::string StateName(const GameManager& manager) { return std::string(GameStateName(manager.CurrentState())); }

// The manager of `game` while it is still the game on screen (not destroyed, nor about to be).
bool Live(const host::Handle<GameManager>& game) { return game && !game->destroyRequested(); }

// The states that Pair waits out before it judges the board. A state not listed ends that wait at
// once, and Pair then refuses it unless it is EnterLevel.
bool Transient(GameState state) {
    switch (state) {
        case GameState::Entry:
        case GameState::LoadSavedGame:
        case GameState::StartGame:
        case GameState::Matching:
        case GameState::ResetMap:
        case GameState::CreateNextLevel: return true;
        default: return false;
    }
}

// Why a file cannot be written at `path` because of its folder, or nothing.
std::optional<std::string> MissingFolder(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder and goes to the current one, so there is nothing to
    // check.
    if (folder.empty()) return std::nullopt;
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return std::nullopt;
    if (std::filesystem::exists(folder, ec)) return "\"" + folder.string() + "\" is not a folder";
    return "the folder \"" + folder.string() + "\" does not exist (scripts do not create folders)";
}

}  // namespace

int ScriptRunner::FramesFor(double seconds) const {
    // Rounds up, so a wait is not cut short: with a step of 0.02, 0.51 seconds is 25.5 steps and
    // becomes 26 frames. Taking off 1e-9 first keeps rounding noise from adding a frame:
    // 30.0000000001 gives 30, not 31. Zero seconds gives 0.
    return static_cast<int>(std::ceil(seconds / engine_.fixedStep() - 1e-9));
}

template <class T>
T ScriptRunner::Drive(Task<T> task) {
    // Runs the task up to its first wait, so a task that needs no frame finishes without stepping
    // the engine. After that the engine steps before the task resumes, so the task sees the state
    // that the frame left.
    task.Start();
    while (!task.done()) {
        engine_.Step();
        driver_.ResumeAfterFrame();
    }
    return task.Take();
}

ScriptRunner::Task<bool> ScriptRunner::StepFrames(std::int64_t frames) {
    // A quit ends the wait early and still returns true. The value carries no news; FrameTask
    // needs a value type, and RunAll notices the quit itself.
    for (std::int64_t i = 0; i < frames && !engine_.hasQuit(); ++i) co_await driver_.NextFrame();
    co_return true;
}

ScriptRunner::Task<bool> ScriptRunner::WaitFor(std::string scene, double seconds) {
    // The scene is tested before each wait, so one that is already active costs no frame. The test
    // at the end covers the last frame, and is the only one when seconds is 0.
    for (int i = FramesFor(seconds); i > 0 && !engine_.hasQuit(); --i) {
        if (host::ActiveSceneName() == scene) co_return true;
        co_await driver_.NextFrame();
    }
    co_return host::ActiveSceneName() == scene;
}

bool ScriptRunner::WaitForScene(const std::string& scene, double seconds) { return Drive(WaitFor(scene, seconds)); }

std::optional<ScriptRunner::Failure> ScriptRunner::Run(const std::vector<Command>& commands) {
    // Drive returns only once RunAll has ended, so the caller's vector outlives the reference that
    // the coroutine holds across frames.
    return Drive(RunAll(commands));
}

ScriptRunner::Task<bool> ScriptRunner::Session(std::string scene, double seconds) {
    // Each co_await a statement of its own: written inside conditions, these awaits crashed
    // GCC 12's build (an illegal instruction on resuming).
    bool up = true;
    // Without a scene name there is nothing to wait for, so a single frame passes before the first
    // command.
    if (scene.empty()) {
        co_await driver_.NextFrame();
    } else {
        up = co_await WaitFor(scene, seconds);
    }
    // Leaves startedUp_ false and failure_ empty, which tells a game that did not reach its scene
    // apart from a script that failed.
    if (!up) co_return false;
    startedUp_ = true;
    std::optional<Failure> failure = co_await RunAll(commands_);
    failure_ = std::move(failure);
    co_return true;
}

void ScriptRunner::Begin(std::vector<Command> commands, const std::string& scene, double startSeconds) {
    // Kept in a member because RunAll holds a reference to the list across frames, long after
    // Begin has returned.
    commands_ = std::move(commands);
    startedUp_ = false;
    failure_.reset();
    session_.emplace(Session(scene, startSeconds));
    // Must come last: if the scene is already active, Start runs commands at once, up to their
    // first wait, and they rely on the fields set above.
    session_->Start();
}

void ScriptRunner::AfterFrame() {
    // Does not step the engine, unlike Drive; the outer loop calls this after each frame it has
    // stepped. Once the session is done, calls do nothing.
    if (session_ && !session_->done()) driver_.ResumeAfterFrame();
}

// Also true before Begin, when there is no session.
bool ScriptRunner::finished() const { return !session_ || session_->done(); }

bool ScriptRunner::Interrupted(int line) {
    // Both conditions are needed. A game that quit without a signal is no interruption, and RunAll
    // reports it as a failure if commands remain.
    if (!engine_.hasQuit() || host::quit_signals::Received() == 0) return false;
    interruptedLine_ = line;
    return true;
}

ScriptRunner::Task<std::optional<ScriptRunner::Failure>> ScriptRunner::RunAll(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        // Stands before the general quit test, so a signal ends the run without a failure while
        // any other quit gives one.
        if (!quit_ && Interrupted(command.line)) co_return std::nullopt;
        if (engine_.hasQuit() || quit_) co_return Failure{command.line, "the game has quit; nothing more can run"};
        // Cleared for each command, so the flag copied into Failure tells whether this command was
        // an expect whose value differed, or one that could not be carried out.
        expectationFailed_ = false;
        std::optional<std::string> error;
        error = co_await Execute(command);
        // A command cut short by a quit signal did not fail: the game quit under it.
        if (!quit_ && Interrupted(command.line)) co_return std::nullopt;
        if (error) co_return Failure{command.line, *error, expectationFailed_};
        // Ends the run as a success. Going round the loop again would report a command after quit
        // as a failure.
        if (quit_) break;
    }
    co_return std::nullopt;
}

// Gives nothing on success, or the error text. `c` refers into the list that RunAll walks, so that
// list must stay unchanged while a command waits for frames.
ScriptRunner::Task<std::optional<std::string>> ScriptRunner::Execute(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Wait: co_await StepFrames(FramesFor(c.seconds)); co_return std::nullopt;
        case Command::Kind::Frames: co_await StepFrames(c.frames); co_return std::nullopt;
        case Command::Kind::Click: {
            std::optional<std::string> error = co_await Click(c.text);
            co_return error;
        }
        case Command::Kind::Tap: co_await Tap(c.x, c.y); co_return std::nullopt;
        case Command::Kind::TapCell: {
            std::optional<std::string> error = co_await TapCell(c.row, c.col);
            co_return error;
        }
        case Command::Kind::Pair: {
            std::optional<std::string> error = co_await Pair();
            co_return error;
        }
        case Command::Kind::Key:
            // The key stays down for one whole frame, and a second frame handles the release
            // before the next command runs.
            engine_.input().PressKey(c.key);
            co_await driver_.NextFrame();
            engine_.input().ReleaseKey(c.key);
            co_await driver_.NextFrame();
            co_return std::nullopt;
        case Command::Kind::FocusOut:
        case Command::Kind::FocusIn:
            // What the window backend reports when the window is left or minimised, and back.
            engine_.SetPaused(c.kind == Command::Kind::FocusOut);
            // One frame passes, so the next command sees the engine after it has run with the new
            // pause setting.
            co_await driver_.NextFrame();
            co_return std::nullopt;
        case Command::Kind::Screenshot:
            // Checked first, so that a wrong folder gets its own message and not the general one
            // for a failed write. No frame passes here: the picture belongs to the state between
            // two frames.
            if (std::optional<std::string> missing = MissingFolder(c.text))
                co_return "screenshot " + c.text + ": " + *missing;
            if (!engine_.backend().Screenshot(c.text)) {
                // The cast only chooses the message: a backend that draws nothing needs another
                // explanation than a failed write.
                if (dynamic_cast<host::NullBackend*>(&engine_.backend()))
                    co_return "screenshot " + c.text +
                        ": this backend cannot write screenshots (the headless null backend draws nothing; a "
                        "build with the SDL backend can)";
                co_return "screenshot " + c.text + ": the frame could not be written (the log line above says why)";
            }
            co_return std::nullopt;
        case Command::Kind::Dump: co_return Dump(c.text);
        case Command::Kind::ClockOffset: host::WallClock::SetOffsetHours(c.seconds); co_return std::nullopt;
        case Command::Kind::Network: host::SetNetworkForcedOffline(c.text == "off"); co_return std::nullopt;
        case Command::Kind::Expect: co_return Expect(c.text, c.value);
        case Command::Kind::Quit:
            engine_.Quit();
            host::Prefs::Save();
            // Marks the quit as the script's own, so RunAll ends with success and does not take it
            // for an interruption.
            quit_ = true;
            co_return std::nullopt;
    }
    // Each Kind above returns from its own case, so this is reached only by a value that has none,
    // such as a newly added one.
    co_return "unknown command";
}

ScriptRunner::Task<bool> ScriptRunner::Tap(float x, float y) {
    // Press and release fall in separate frames at the same pixel, so a tap costs two frames. The
    // release has been through a frame by the time the caller goes on.
    engine_.input().PressPointer(x, y);
    co_await driver_.NextFrame();
    engine_.input().ReleasePointer(x, y);
    co_await driver_.NextFrame();
    co_return true;
}

host::Result<host::Vec2> ScriptRunner::ControlCentre(const std::string& name) {
    host::GameObject* target = nullptr;
    bool inactive = false;
    host::Engine* engine = host::Engine::Current();
    if (!engine) return host::Fail("click " + name + ": no game is running");
    for (host::GameObject* object : engine->objects()) {
        // Templates and objects about to be destroyed count as absent. A hidden match is only
        // remembered, because a later object of the same name may be shown; if none is, it changes
        // the error text.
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
        return host::Fail(inactive ? "click " + name + ": the object is not shown now"
                                   : "click " + name + ": no UI object of that name");
    const host::Rect r = target->GetComponent<host::RectTransform>()->ScreenRect();
    const host::Vec2 centre = r.center();
    // Written as a negated test so that a NaN size is refused too.
    if (!(r.w > 0.5f && r.h > 0.5f)) return host::Fail("click " + name + ": the object has no size on screen now");
    // Finds what would really take the press at this point. If something else covers the object,
    // the click is refused, so a script cannot press the wrong thing unnoticed.
    host::GameObject* hit = host::EventSystem::RaycastTop(centre);
    if (!hit) return host::Fail("click " + name + ": nothing takes presses at its centre " + Pixel(centre));
    if (!IsAtOrBelow(hit, target))
        return host::Fail("click " + name + ": \"" + hit->name() + "\" lies over its centre " + Pixel(centre));
    return centre;
}

host::Result<host::Vec2> ScriptRunner::CellCentre(int row, int col) {
    MapUI* view = host::FindObjectOfType<MapUI>();
    if (!view || view->cellsPos.empty()) return host::Fail("tap-cell: no board on screen");
    // Must come before the indexing below: a row of -1 cast to size_t would become a huge index.
    // Rows and columns count from 0, so a board of 8 rows takes 0 to 7.
    if (row < 0 || col < 0 || row >= view->rowNum || col >= view->colNum)
        return host::Fail("tap-cell " + std::to_string(row) + " " + std::to_string(col) + ": the board has rows 0 to " +
                          std::to_string(view->rowNum - 1) + " and columns 0 to " + std::to_string(view->colNum - 1));
    host::Camera* camera = host::Camera::main();
    if (!camera) return host::Fail("tap-cell: no camera");
    const host::Vec3 world = view->cellsPos[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    // Tap works in window pixels, so the cell's world position goes through the camera. This is
    // done anew for each tap, so a camera that moved in between is taken into account.
    return camera->WorldToScreenPoint(world).xy();
}

// The name is taken by value, so the coroutine owns its copy while frames pass.
ScriptRunner::Task<std::optional<std::string>> ScriptRunner::Click(std::string name) {
    const host::Result<host::Vec2> at = ControlCentre(name);
    if (!at) co_return at.error();
    // Found once, before the press; the release goes to the same pixel even if the object moves in
    // the frame between. On an error nothing has been pressed.
    const host::Vec2 centre = *at;
    co_await Tap(centre.x, centre.y);
    co_return std::nullopt;
}

ScriptRunner::Task<std::optional<std::string>> ScriptRunner::TapCell(int row, int col) {
    const host::Result<host::Vec2> at = CellCentre(row, col);
    if (!at) co_return at.error();
    const host::Vec2 screen = *at;
    co_await Tap(screen.x, screen.y);
    co_return std::nullopt;
}

// Every frame may end the play scene (a scene change that was under way completes) and free its
// game manager, so no pointer to it is kept across a frame: the manager is held by a weak handle
// and looked up again after each frame.
ScriptRunner::Task<std::optional<std::string>> ScriptRunner::Pair() {
    if (!GameManager::Instance()) co_return "pair: no game on screen";
    // Gives the game up to five seconds to leave a passing state, 250 frames at a step of 0.02. If
    // the time runs out, the state check below reports the state it is stuck in.
    for (int budget = FramesFor(5.0); budget > 0 && !engine_.hasQuit(); --budget) {
        const GameManager* now = GameManager::Instance();
        if (!now || !Transient(now->CurrentState())) break;
        co_await driver_.NextFrame();
    }
    // Taken only after the wait, since the manager seen before it may have been replaced.
    const host::Handle<GameManager> game(GameManager::Instance());
    if (!Live(game)) co_return "pair: the game went away";
    if (game->CurrentState() != GameState::EnterLevel)
        co_return "pair: the board takes no taps in state " + StateName(*game);
    if (game->isPause) co_return "pair: the game is paused";
    if (game->currentPairCellIds.empty()) co_return "pair: the board has no available pair";
    // Both ids are copied and both cells worked out before the first tap, because frames run
    // during the taps and the set or the whole game may change meanwhile.
    const auto [firstId, secondId] = *game->currentPairCellIds.begin();
    const Cell first = BaseUtil::GetCellById(firstId, 0, game->col);
    const Cell second = BaseUtil::GetCellById(secondId, 0, game->col);
    auto gone = [&](const Cell& tapped) { return "pair: the game went away after the tap on " + tapped.ToString(); };
    std::optional<std::string> error = co_await TapCell(first.row, first.col);
    if (error) co_return error;
    // TapCell lets two frames pass, so the handle is tested again before the manager is used. The
    // same holds after the second tap.
    if (!Live(game)) co_return gone(first);
    error = co_await TapCell(second.row, second.col);
    if (error) co_return error;
    if (!Live(game)) co_return gone(second);
    // Success is judged by the state: once the second tap's two frames have passed, the game must
    // be in Matching. Any other state is reported as nothing removed.
    if (game->CurrentState() != GameState::Matching)
        co_return "pair: tapping " + first.ToString() + " and " + second.ToString() +
            " removed nothing (a cell selected before may have taken the first tap)";
    // Waits for the match to end, so the next command does not meet a board still in Matching.
    // After two seconds it gives up without an error.
    for (int budget = FramesFor(2.0); budget > 0 && !engine_.hasQuit(); --budget) {
        const GameManager* now = GameManager::Instance();
        if (!now || now->CurrentState() != GameState::Matching) break;
        co_await driver_.NextFrame();
    }
    co_return std::nullopt;
}

std::optional<std::string> ScriptRunner::Dump(const std::string& path) {
    if (path == "-") {
        // out_ stands in for standard output when it is set.
        std::ostream& out = out_ ? *out_ : std::cout;
        // An indent of -1 puts the JSON on a single line, and `replace` swaps invalid UTF-8 for a
        // replacement character where the default would throw.
        out << state_dump::Capture().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        // Flushed before the test, since a failed write may show only when the buffer is emptied.
        out.flush();
        if (!out) return "dump -: writing to standard output failed";
        return std::nullopt;
    }
    if (std::optional<std::string> missing = MissingFolder(path)) return "dump " + path + ": " + *missing;
    // Replaces a file already there; binary mode keeps "\n" as one byte on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return "dump " + path + ": cannot write the file";
    out << state_dump::Capture().dump(2) << "\n";
    out.flush();
    if (!out) return "dump " + path + ": writing the file failed";
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Expect(const std::string& key, const std::string& value) {
    const nlohmann::json expected = nlohmann::json::parse(value, nullptr, false);
    // Parse has checked this already; the test here covers commands that were built without it.
    if (expected.is_discarded()) return "expect " + key + ": the value is not JSON: " + value;
    // Captured once, with no frame passed and no second try, so a script has to wait itself for a
    // value that takes time to appear.
    const nlohmann::json state = state_dump::Capture();
    const auto found = state.find(key);
    // Leaves expectationFailed_ false: a key that does not exist counts as a command that could
    // not be carried out, not as a wrong value.
    if (found == state.end()) {
        std::string keys;
        for (const auto& [name, unused] : state.items()) keys += (keys.empty() ? "" : ", ") + name;
        return "expect " + key + ": the dump has no key \"" + key + "\" (its keys: " + keys + ")";
    }
    // Compares JSON values, not text: 2 equals 2.0, and [1,2] equals [1, 2].
    if (*found == expected) return std::nullopt;
    expectationFailed_ = true;
    return "expect " + key + ": expected " + expected.dump() + ", found " +
           found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
