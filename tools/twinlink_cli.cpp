// twinlink-cli: developer tools around the game.
//   twinlink-cli board         the board lab (JSON requests on standard input, one answer a line)
//   twinlink-cli replay FILE   plays a replay back without drawing and prints its result

#include <iostream>
#include <string>

#include "app/program/playback.hpp"
#include "app/program/program.hpp"
#include "board_lab.hpp"

namespace {

// One literal for every help request and for the bad command line message. It promises exit
// statuses and output that scripts may rely on, so change it together with CheckReplay and main.
constexpr const char* kUsage =
    "usage: twinlink-cli board\n"
    "       twinlink-cli replay FILE\n"
    "       twinlink-cli --help | --version\n"
    "       twinlink-cli board --help | replay --help\n"
    "\n"
    "board: reads one JSON request per line on standard input, writes one JSON answer per line.\n"
    "  {\"op\":\"path\",\"matrix\":M,\"a\":[r,c],\"b\":[r,c]}\n"
    "      -> {\"path\":[[r,c],...]}             0, 2 or 4 cells\n"
    "  {\"op\":\"pair\",\"matrix\":M}\n"
    "      -> {\"pair\":[id1,id2]} or {\"pair\":[]}\n"
    "  {\"op\":\"gravity\",\"rule\":N,\"matrix\":M,\"a\":[r,c],\"b\":[r,c]}\n"
    "      -> {\"matrix\":M2}                    rules 1 to 9\n"
    "  {\"op\":\"generate\",\"rows\":R,\"cols\":C,\"seed\":S}\n"
    "      -> {\"matrix\":M}\n"
    "  {\"op\":\"reshuffle\",\"matrix\":M,\"seed\":S}\n"
    "      -> {\"matrix\":M2,\"pair\":[id1,id2]}\n"
    "A matrix is an array of rows with the empty border ring, 3 to 64 on each side; cells are\n"
    "[row, col]. A request may carry an \"id\" (any JSON value); its answer carries it back.\n"
    "A bad request (a field missing, of the wrong kind or unknown to the op) is answered with\n"
    "{\"error\":\"...\"} and reading goes on; blank lines are skipped.\n"
    "\n"
    "exit status: 0 when every request succeeded, 1 when some were answered with an error,\n"
    "2 for a bad command line.\n"
    "\n"
    "replay FILE: plays the replay FILE (a data folder's replays/*.tlr) back as the game would,\n"
    "without drawing, and prints the result of its last game as one JSON line:\n"
    "  {\"mode\":\"Challenge\",\"board\":\"Normal\",\"resumed\":false,\"daily\":false,\"score\":N,\n"
    "   "
    "\"level\":N,\"levelsCleared\":N,\"outcome\":\"won\"|\"lost\"|\"unfinished\"|\"none\",\"games\":N,\"frames\":N,\n"
    "   \"complete\":true,\"matchesRecording\":true}\n"
    "score and level are where the game stands at the replay's end (null when unknown); outcome\n"
    "\"won\" is a round of five levels cleared (a daily attempt: its board), \"none\" a replay\n"
    "without a game; complete is false\n"
    "for a run cut short (no end line); matchesRecording says whether the game reported the same\n"
    "events as in the recorded run.\n"
    "exit status: 0 when the replay played as recorded, 1 when it went otherwise (the line is\n"
    "still printed) or could not be played, 2 for a bad command line or a replay refused (another\n"
    "version, a damaged file; the reason on standard error).\n";

// Returns the process exit status. The file is read here only to check it against this program's
// version line; the parsed replay is dropped, and PlayBack is given the path again.
int CheckReplay(const std::string& file) {
    // Refused before anything starts, with the reason the game gives for it.
    if (const auto replay = app_playback::Read(file, program::VersionLine()); !replay) {
        std::cerr << "twinlink-cli: cannot play the replay " << file << ": " << replay.error() << "\n";
        return 2;
    }
    app_playback::End end;
    const int status = program::PlayBack(file, end, std::cerr);
    // A failed playback ends here with its own status and no JSON line, since `end` is only worth
    // reading after success.
    if (status != 0) return status;
    // Printed before the comparison, so the result line also appears when the status will be 1.
    // std::endl flushes it ahead of the message on standard error.
    std::cout << app_playback::Summary(end).dump() << std::endl;
    if (!app_playback::MatchesRecording(end)) {
        std::cerr << "twinlink-cli: the replay went otherwise than its recorded run: "
                  << app_playback::FirstDifference(end) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

// Each branch tests the exact argument count, and whatever matches none falls through to the usage
// text and status 2. For example, "board extra" has argc 3, is no help request, fails the argc ==
// 2 test and is reported at the end.
int main(int argc, char** argv) {
    // Reading argv[1] only when it exists leaves an empty command for a bare call, which the last
    // message tells apart.
    const std::string command = argc > 1 ? argv[1] : "";
    if ((command == "-h" || command == "--help" || command == "help") && argc == 2) {
        std::cout << kUsage;
        return 0;
    }
    if (command == "--version" && argc == 2) {
        std::cout << "twinlink-cli " << TWINLINK_VERSION << "\n";
        return 0;
    }
    // Has to come before the replay branch, which also takes argc 3 and would treat "--help" as a
    // file name. A replay really called that can be given as "./--help".
    if ((command == "board" || command == "replay") && argc == 3 &&
        (std::string(argv[2]) == "--help" || std::string(argv[2]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (command == "board" && argc == 2) {
        // Must run before any input or output on the standard streams. Afterwards C stdio calls
        // must not be mixed with them, as their order is no longer kept.
        std::ios::sync_with_stdio(false);
        return board_lab::Run(std::cin, std::cout);
    }
    if (command == "replay" && argc == 3) return CheckReplay(argv[2]);
    // A missing file name gets its own short message instead of the full usage text.
    if (command == "replay" && argc == 2) {
        std::cerr << "twinlink-cli: replay needs the replay's file: twinlink-cli replay FILE\n";
        return 2;
    }
    // Goes to standard error, unlike requested help, so standard output stays empty for a caller
    // that parses it.
    std::cerr << (command.empty() ? "twinlink-cli: no command given\n"
                                  : "twinlink-cli: unknown command or extra arguments: " + command + "\n")
              << kUsage;
    return 2;
}
