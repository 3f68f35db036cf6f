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
#include <vector>

#include "app/headless/script.hpp"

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

    bool quit() const { return quit_; }
    // The line of the command during or before which a quit signal stopped the run, or 0.
    int interruptedLine() const { return interruptedLine_; }

private:
    // The reason a command could not be carried out, or nothing.
    std::optional<std::string> Execute(const script::Command& command);
    std::optional<std::string> Click(const std::string& name);
    std::optional<std::string> TapCell(int row, int col);
    std::optional<std::string> Pair();
    std::optional<std::string> Dump(const std::string& path);
    std::optional<std::string> Expect(const std::string& key, const std::string& value);
    void Tap(float x, float y);
    void StepFrames(std::int64_t frames);
    int FramesFor(double seconds) const;
    // True (noting `line`) when the game has quit because of a quit signal.
    bool Interrupted(int line);

    host::Engine& engine_;
    std::ostream* out_;
    bool quit_ = false;
    int interruptedLine_ = 0;
    bool expectationFailed_ = false;
};
