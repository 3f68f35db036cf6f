#pragma once
// The `twinlink` program: options, start-up, the headless script run and the windowed loop.
//
//   twinlink [--headless --script FILE [--from-loading]] [--seed N] [--data-dir DIR]
//            [--ads MODE] [--ad-config FILE] [--quiet | --verbose]
//   twinlink --help | --version
//
// Exit status: 0 when the game ran (and a script ran to its end, to `quit` or to a quit signal);
// 2 for bad options or a script command that could not be carried out (the message names the
// line); 1 when the game could not start (no backend, no data folder) or its progress could not
// be saved when it quit; 3 when a script's `expect` found a value other than the one it expected.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/program/playback.hpp"
#include "host/result.hpp"

namespace program {

struct Options {
    bool headless = false;
    std::optional<std::string> script;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> dataDir;
    std::optional<double> clockOffsetHours;  // --clock-offset: shift of the wall clock the game reads
    bool offline = false;                    // --offline: report the network as unreachable
    bool developer = false;                  // --developer: the developer pages (the ads demonstration)
    bool help = false;
    // The simulated ad network: "realistic" (the default), "fill", "nofill" or "off".
    std::string ads = "realistic";
    // Another ad configuration record instead of the shipped one.
    std::optional<std::string> adConfig;
    // The script starts on the loading screen's first frame instead of the home screen.
    bool fromLoading = false;
    // --replay FILE: play this replay back (in the window, or headless) instead of a game.
    std::optional<std::string> replay;
    bool version = false;
    bool quiet = false;    // errors only
    bool verbose = false;  // every line, debug ones too
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitExpectation = 3;

// The most bytes a script may hold (4 MiB); a longer one is refused before the game starts.
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;

// The options, or the message for a bad command line.
host::Result<Options> ParseArguments(const std::vector<std::string>& args);
const char* Usage();
// "twinlink VERSION".
std::string VersionLine();

// Runs the game; messages go to `err`, --help and --version to `out`.
int Run(const Options& options, std::ostream& out, std::ostream& err);
// Plays the replay `file` back as `--replay FILE --headless` does, but on the null backend (nothing
// is drawn), and hands its end to `end` instead of printing the state. Run's exit status: 0 when
// the replay played to its last frame (`end` is set then), 2 when it was refused (the message on
// `err`), 1 when the game could not start or quit before the replay's end.
int PlayBack(const std::string& file, app_playback::End& end, std::ostream& err);
// ParseArguments then Run (for main).
int Main(int argc, char** argv);

}  // namespace program
