#pragma once
// Runs a parsed script against the running game, frame by frame on the engine's clock.
//
// Input commands press in one frame and release in the next. `click` presses the centre of
// the named object's rectangle and fails when something else would take the press there
// (another element on top, or the object scaled to nothing). `pair` first lets a removal, a
// reshuffle notice or a level change that is under way finish (at most 5 s), then taps the
// two cells of the available pair and lets the removal play out (at most 2 s), so that pairs
// can follow each other line by line.

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/headless/frame_task.hpp"
#include "app/headless/script.hpp"
#include "host/result.hpp"
#include "host/math.hpp"

namespace host {
class Engine;
class GameObject;
}  // namespace host

class ScriptRunner {
public:
    // `dump -` writes to `out` (standard output when null).
    explicit ScriptRunner(host::Engine& engine, std::ostream* out = nullptr) : engine_(engine), out_(out) {}

    struct Failure {
        int line = 0;
        std::string message;
        bool expectation = false;  // an `expect` found another value (not a command that failed)
    };

    // Runs the commands in order; stops at the first that cannot be carried out, and after
    // `quit` or when the game quits by itself. Returns the failure, if any. A quit signal
    // (host/quit_signals.hpp) stops the run without a failure; interruptedLine() tells where.
    std::optional<Failure> Run(const std::vector<script::Command>& commands);

    // Steps frames until `scene` is the active scene, for at most `seconds` of game time.
    bool WaitForScene(const std::string& scene, double seconds);

    // WaitForScene(scene, startSeconds) (an empty `scene`: one frame) and then Run(commands), one
    // frame at a time, for a frame loop that must return after every frame (the browser's):
    // Begin runs up to the first frame the run needs; then, after each engine step, the caller
    // calls AfterFrame, until finished(). The same frames and the same outcome as the blocking calls.
    void Begin(std::vector<script::Command> commands, const std::string& scene, double startSeconds);
    void AfterFrame();
    bool finished() const;
    // Once finished: whether the start scene came up, and how the commands ended.
    bool startedUp() const { return startedUp_; }
    const std::optional<Failure>& failure() const { return failure_; }

    // Where `click NAME` and `tap-cell ROW COL` would press, in window pixels (origin top left),
    // or why they could not.
    static host::Result<host::Vec2> ControlCentre(const std::string& name);
    static host::Result<host::Vec2> CellCentre(int row, int col);

    bool quit() const { return quit_; }
    // The line of the command during or before which a quit signal stopped the run, or 0.
    int interruptedLine() const { return interruptedLine_; }

private:
    // Every step of a run that spans frames is a task: `co_await driver_.NextFrame()` where the
    // blocking code would step the engine (app/headless/frame_task.hpp).
    template <class T>
    using Task = frame_task::FrameTask<T>;
    // Runs `task` to its end, stepping the engine for every frame it waits for.
    template <class T>
    T Drive(Task<T> task);

    Task<std::optional<Failure>> RunAll(const std::vector<script::Command>& commands);
    Task<bool> WaitFor(std::string scene, double seconds);
    Task<bool> Session(std::string scene, double seconds);
    // The reason a command could not be carried out, or nothing.
    Task<std::optional<std::string>> Execute(const script::Command& command);
    Task<std::optional<std::string>> Click(std::string name);
    Task<std::optional<std::string>> TapCell(int row, int col);
    Task<std::optional<std::string>> Pair();
    std::optional<std::string> Dump(const std::string& path);
    std::optional<std::string> Expect(const std::string& key, const std::string& value);
    Task<bool> Tap(float x, float y);
    Task<bool> StepFrames(std::int64_t frames);
    int FramesFor(double seconds) const;
    // True (noting `line`) when the game has quit because of a quit signal.
    bool Interrupted(int line);

    host::Engine& engine_;
    std::ostream* out_;
    bool quit_ = false;
    int interruptedLine_ = 0;
    bool expectationFailed_ = false;
    frame_task::FrameDriver driver_;
    // Begin's run.
    std::vector<script::Command> commands_;
    std::optional<Task<bool>> session_;
    bool startedUp_ = false;
    std::optional<Failure> failure_;
};
