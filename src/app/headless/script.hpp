#pragma once
// The script language of the headless game: one command a line, `#` starts a comment (at the
// start of a line or after a blank), blank lines are skipped. Commands:
//   wait SECONDS        advance game time (a number, 0 to 86400)
//   frames N            advance N frames (0 to 10000000)
//   click NAME          press and release on the centre of the active UI object named NAME
//   tap X Y             press and release at window pixel (X, Y), origin top left
//   tap-cell ROW COL    press and release on the centre of board cell (ROW, COL)
//   pair                tap the two cells of the game manager's current available pair
//   key NAME            press and release a key: back, up, down, left, right, enter, space, tab, h, s, p
//   focus out|in        the window loses or regains the focus (the app pauses or resumes)
//   screenshot FILE     write the current frame as PNG
//   dump FILE           write the current state as JSON; `dump -` writes it as one line to
//                       standard output
//   expect KEY VALUE    fail the run (exit status 3) unless `dump` key KEY holds VALUE, a JSON
//                       value: expect scene "Home", expect level 2, expect pair []; a key the
//                       dump does not have is a command that cannot be carried out
//   clock-offset HOURS  shift the wall clock the game reads by HOURS (-87600 to 87600) from now on
//   network on|off      report the network as reachable (as the machine says) or unreachable
//   quit                quit as the app does (saving); only comments and blank lines may follow
// NAME and FILE are the rest of the line, trimmed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/input.hpp"
#include "host/result.hpp"

namespace script {

struct Command {
    enum class Kind {
        Wait,
        Frames,
        Click,
        Tap,
        TapCell,
        Pair,
        Key,
        FocusOut,
        FocusIn,
        Screenshot,
        Dump,
        Expect,
        Quit,
        ClockOffset,
        Network
    };
    Kind kind = Kind::Wait;
    int line = 0;             // 1-based line of the script
    double seconds = 0.0;     // wait; clock-offset: hours
    std::int64_t frames = 0;  // frames
    std::string text;         // click: NAME; screenshot, dump: FILE; network: "on" or "off"; expect: KEY
    std::string value;        // expect: VALUE, checked to be JSON
    float x = 0.0f;           // tap
    float y = 0.0f;
    int row = 0;  // tap-cell
    int col = 0;
    host::Key key = host::Key::Back;  // key
};

// The script name of a key ("back", "up", ...).
const char* KeyName(host::Key key);

struct ParseError {
    int line = 0;
    std::string message;
};

// The commands of `source`, or the first line that is not a command.
host::Result<std::vector<Command>, ParseError> Parse(std::string_view source);

}  // namespace script
