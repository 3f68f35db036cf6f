// twinlink-cli: developer tools around the game.
//   twinlink-cli board    the board lab (JSON requests on standard input, one answer a line)

#include <iostream>
#include <string>

#include "board_lab.hpp"

namespace {

// One text serves both help forms and the error path, so the request formats and exit statuses
// listed here have to be kept in step with what board_lab::Run does.
constexpr const char* kUsage =
    "usage: twinlink-cli board\n"
    "       twinlink-cli --help | --version\n"
    "       twinlink-cli board --help\n"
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
    "2 for a bad command line.\n";

}  // namespace

// Every command is matched together with its exact argument count, so "board x" or "--version x"
// falls through to the error at the end and returns 2.
int main(int argc, char** argv) {
    // Without arguments this is empty, which matches no command and selects the "no command given"
    // message.
    const std::string command = argc > 1 ? argv[1] : "";
    if ((command == "-h" || command == "--help" || command == "help") && argc == 2) {
        std::cout << kUsage;
        return 0;
    }
    if (command == "--version" && argc == 2) {
        std::cout << "twinlink-cli " << TWINLINK_VERSION << "\n";
        return 0;
    }
    if (command == "board" && argc == 3 && (std::string(argv[2]) == "--help" || std::string(argv[2]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (command == "board" && argc == 2) {
        // Speeds up line-by-line reading. It has to precede the first stream use, and C stdio
        // should not be mixed with cin and cout afterwards.
        std::ios::sync_with_stdio(false);
        // The result of Run becomes the exit status of the process.
        return board_lab::Run(std::cin, std::cout);
    }
    // Errors and their usage text go to standard error, so a program reading the answers from
    // standard output does not receive them as data.
    std::cerr << (command.empty() ? "twinlink-cli: no command given\n"
                                  : "twinlink-cli: unknown command or extra arguments: " + command + "\n")
              << kUsage;
    return 2;
}
