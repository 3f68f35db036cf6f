/*
 * Turns the text of a script into a list of typed commands, or into the number and reason of the
 * first bad line, in which case no commands are returned. Parse cuts the source into lines, drops
 * comments and blanks, and lets the first word pick a branch. Each branch takes its arguments off
 * the front of the same shrinking view and checks them before the command is stored. What depends
 * on the running game, such as the size of the board, is left to the runner.
 */
#include "app/headless/script.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "host/cxx_compat.hpp"
#include "host/wall_clock.hpp"

namespace script {
namespace {

// Both limits are inclusive. The error texts in Parse spell the same numbers out, so change them
// together.
constexpr double kMaxWaitSeconds = 86400.0;
constexpr std::int64_t kMaxFrames = 10'000'000;

struct KeyEntry {
    const char* name;
    host::Key key;
};
// The error text for `key` in Parse lists these names by hand; a new row needs its name added
// there too.
constexpr KeyEntry kKeys[] = {
    {"back", host::Key::Back},   {"up", host::Key::Up},       {"down", host::Key::Down},   {"left", host::Key::Left},
    {"right", host::Key::Right}, {"enter", host::Key::Enter}, {"space", host::Key::Space}, {"tab", host::Key::Tab},
    {"h", host::Key::H},         {"s", host::Key::S},         {"p", host::Key::P},
};

// '\r' counts as blank, so lines ending in CR LF parse like plain ones. '\n' is not here because
// Parse has already cut the source at it.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The line without its comment: `#` at the start or after a blank.
std::string_view StripComment(std::string_view line) {
    // A '#' inside a word is kept: "click A#1 # go" is cut at the second '#', which leaves "click
    // A#1 ".
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
    return line;
}

// Splits off the first word.
std::string_view NextWord(std::string_view& rest) {
    // Shrinks the caller's view: from " tap 360 640" it returns "tap" and leaves "360 640". With
    // nothing left it returns an empty word, which is how a missing argument shows up.
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

// NaN has to be refused here, since the range tests in Parse compare with < and >, which are false
// for NaN and would let it through.
bool ParseDouble(std::string_view word, double& out) { return host::ParseFloating(word, out) && std::isfinite(out); }

template <class I>
bool ParseInt(std::string_view word, I& out) {
    if (word.empty()) return false;
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

const char* KeyName(host::Key key) {
    for (const KeyEntry& k : kKeys)
        if (k.key == key) return k.name;
    // Reached for a key that has no row in kKeys.
    return "?";
}

host::Result<std::vector<Command>, ParseError> Parse(std::string_view source) {
    std::vector<Command> commands;
    int quitLine = 0;  // the line of `quit`, which must be the last command
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < source.size()) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNo;
        const std::size_t nl = source.find('\n', pos);
        // The last line may lack a newline. It then ends at source.size(), and pos moves one past
        // that, which ends the loop.
        const std::size_t end = nl == std::string_view::npos ? source.size() : nl;
        std::string_view line = source.substr(pos, end - pos);
        pos = end + 1;
        std::string_view rest = Trim(StripComment(line));
        if (rest.empty()) continue;
        auto fail = [&](std::string message) { return host::FailWith(ParseError{lineNo, std::move(message)}); };
        // Tested after the comment is removed, so a NUL inside a comment does no harm.
        if (rest.find('\0') != std::string_view::npos) return fail("the line holds a NUL character");
        // Comes before the command word is read, so a second quit is refused as well.
        if (quitLine != 0) return fail("nothing may follow quit (line " + std::to_string(quitLine) + ")");
        Command c;
        c.line = lineNo;
        const std::string word(NextWord(rest));
        auto noMore = [&]() { return rest.empty(); };
        if (word == "wait") {
            c.kind = Command::Kind::Wait;
            // The order matters: || works from left to right, so the number has left `rest` before
            // noMore looks at it. "wait 1 2" fails because "2" remains.
            if (!ParseDouble(NextWord(rest), c.seconds) || !noMore() || c.seconds < 0.0 || c.seconds > kMaxWaitSeconds)
                return fail("wait needs one number of seconds from 0 to 86400, e.g. \"wait 0.5\"");
        } else if (word == "frames") {
            c.kind = Command::Kind::Frames;
            if (!ParseInt(NextWord(rest), c.frames) || !noMore() || c.frames < 0 || c.frames > kMaxFrames)
                return fail("frames needs one whole number from 0 to 10000000, e.g. \"frames 30\"");
        } else if (word == "click") {
            c.kind = Command::Kind::Click;
            // Takes the rest of the line, not one word, so an object name may contain blanks.
            c.text = std::string(rest);
            if (c.text.empty()) return fail("click needs the name of a UI object, e.g. \"click DynamicButton\"");
        } else if (word == "tap") {
            c.kind = Command::Kind::Tap;
            double x = 0, y = 0;
            // Negative and off-window pixels are accepted; only values beyond a million either way
            // are refused.
            if (!ParseDouble(NextWord(rest), x) || !ParseDouble(NextWord(rest), y) || !noMore() || std::fabs(x) > 1e6 ||
                std::fabs(y) > 1e6)
                return fail("tap needs two numbers, the window pixel X and Y, e.g. \"tap 360 640\"");
            c.x = static_cast<float>(x);
            c.y = static_cast<float>(y);
        } else if (word == "tap-cell") {
            c.kind = Command::Kind::TapCell;
            // Any whole numbers pass, negative ones too, because the board is not known yet.
            // ScriptRunner::CellCentre checks them against it.
            if (!ParseInt(NextWord(rest), c.row) || !ParseInt(NextWord(rest), c.col) || !noMore())
                return fail("tap-cell needs two whole numbers, the row and the column, e.g. \"tap-cell 2 3\"");
        } else if (word == "pair") {
            c.kind = Command::Kind::Pair;
            if (!noMore()) return fail("pair takes nothing after it");
        } else if (word == "key") {
            c.kind = Command::Kind::Key;
            const std::string_view name = NextWord(rest);
            const auto* found =
                std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyEntry& k) { return name == k.name; });
            if (found == std::end(kKeys) || !noMore())
                return fail("key needs one key name: back, up, down, left, right, enter, space, tab, h, s or p, "
                            "e.g. \"key enter\"");
            c.key = found->key;
        } else if (word == "focus") {
            const std::string_view which = NextWord(rest);
            if ((which != "out" && which != "in") || !noMore())
                return fail("focus needs out or in: \"focus out\", \"focus in\"");
            c.kind = which == "out" ? Command::Kind::FocusOut : Command::Kind::FocusIn;
        } else if (word == "screenshot" || word == "dump") {
            c.kind = word == "dump" ? Command::Kind::Dump : Command::Kind::Screenshot;
            c.text = std::string(rest);
            if (c.text.empty())
                return fail(word + " needs a file name, e.g. \"" + word + " out." + (word == "dump" ? "json" : "png") +
                            "\"");
        } else if (word == "clock-offset") {
            c.kind = Command::Kind::ClockOffset;
            if (!ParseDouble(NextWord(rest), c.seconds) || !noMore() ||
                std::fabs(c.seconds) > host::WallClock::kMaxOffsetHours)
                return fail("clock-offset needs one number of hours from -87600 to 87600, e.g. \"clock-offset 25\"");
        } else if (word == "network") {
            c.kind = Command::Kind::Network;
            c.text = std::string(NextWord(rest));
            if ((c.text != "on" && c.text != "off") || !noMore())
                return fail("network needs on or off, e.g. \"network off\"");
        } else if (word == "expect") {
            c.kind = Command::Kind::Expect;
            c.text = std::string(NextWord(rest));
            c.value = std::string(rest);
            if (c.text.empty() || c.value.empty())
                return fail("expect needs a dump key and a JSON value, e.g. expect level 2, or expect scene \"Home\"");
            // With exceptions turned off, bad JSON gives a discarded value instead of a throw.
            // `expect scene Home` stops here, since an unquoted Home is not JSON.
            if (nlohmann::json::parse(c.value, nullptr, false).is_discarded())
                return fail("expect " + c.text + ": the value is not JSON: " + c.value +
                            " (texts need double quotes: \"Home\")");
        } else if (word == "quit") {
            c.kind = Command::Kind::Quit;
            if (!noMore()) return fail("quit takes nothing after it");
            // Doubles as the flag that quit was seen: lines count from 1, so 0 means not yet.
            quitLine = lineNo;
        } else {
            return fail("unknown command \"" + word +
                        "\" (commands: wait, frames, click, tap, tap-cell, pair, key, focus, screenshot, dump, expect, "
                        "clock-offset, network, quit)");
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

}  // namespace script
