// The script language and the program's command line.

#include <gtest/gtest.h>

#include "app/program/program.hpp"
#include "app/headless/script.hpp"

namespace {

using script::Command;

// Unwraps a parse that is expected to succeed. A parse error is recorded as a non-fatal failure
// with its line and message, and the caller gets an empty list, so callers must assert the size
// before they index into it.
std::vector<Command> Commands(std::string_view source) {
    auto parsed = script::Parse(source);
    if (!parsed) {
        ADD_FAILURE() << "line " << parsed.error().line << ": " << parsed.error().message;
        return {};
    }
    return *parsed;
}

TEST(ScriptParseTest, ReadsEveryCommandWithItsLine) {
    const auto commands = Commands("# a comment\n"
                                   "wait 0.5\n"
                                   "\n"
                                   "frames 30   # trailing comment\n"
                                   "click Dynamic Button\n"
                                   "tap 360 640.5\n"
                                   "tap-cell 2 -1\n"
                                   "  pair\r\n"
                                   "key back\n"
                                   "screenshot shots/one.png\n"
                                   "dump out#1.json\n"
                                   "clock-offset -2.5\n"
                                   "network off\n"
                                   "expect popups [\"PausePopup\", \"Lose\"]\n"
                                   "quit");
    // Fatal, so that the fixed indices below cannot run past the end.
    ASSERT_EQ(commands.size(), 13u);
    EXPECT_EQ(commands[0].kind, Command::Kind::Wait);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 0.5);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].frames, 30);
    EXPECT_EQ(commands[1].line, 4);
    // The name to click is the rest of the line, with its inner space kept.
    EXPECT_EQ(commands[2].text, "Dynamic Button");
    EXPECT_FLOAT_EQ(commands[3].y, 640.5f);
    EXPECT_EQ(commands[4].row, 2);
    // The parser accepts negative cells; it does not check them against a board.
    EXPECT_EQ(commands[4].col, -1);
    // Written with leading spaces and a carriage return. Both have to be dropped, because pair
    // refuses any argument.
    EXPECT_EQ(commands[5].kind, Command::Kind::Pair);
    EXPECT_EQ(commands[6].kind, Command::Kind::Key);
    EXPECT_EQ(commands[6].key, host::Key::Back);
    EXPECT_EQ(commands[7].text, "shots/one.png");
    EXPECT_EQ(commands[8].text, "out#1.json");  // '#' inside a word is not a comment
    EXPECT_EQ(commands[9].kind, Command::Kind::ClockOffset);
    EXPECT_DOUBLE_EQ(commands[9].seconds, -2.5);
    EXPECT_EQ(commands[10].kind, Command::Kind::Network);
    EXPECT_EQ(commands[10].text, "off");
    EXPECT_EQ(commands[11].kind, Command::Kind::Expect);
    EXPECT_EQ(commands[11].text, "popups");
    // The first word after expect goes to text and the whole remainder to value, with the quotes
    // and the space after the comma untouched.
    EXPECT_EQ(commands[11].value, "[\"PausePopup\", \"Lose\"]");
    EXPECT_EQ(commands[12].kind, Command::Kind::Quit);
    EXPECT_EQ(commands[12].line, 15);
    // Every key of keyboard play by its name, and the window's focus.
    const char* names[] = {"up", "down", "left", "right", "enter", "space", "tab", "h", "s", "p"};
    std::string source;
    for (const char* name : names) source += std::string("key ") + name + "\n";
    // Ten key lines come first, then the two focus lines, so the keys sit at indices 0 to 9 and
    // the focus commands at 10 and 11.
    const auto keys = Commands(source + "focus out\nfocus in\n");
    ASSERT_EQ(keys.size(), 12u);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(keys[i].kind, Command::Kind::Key);
        // A round trip from name to key and back; the text is compared, not the pointers.
        EXPECT_STREQ(script::KeyName(keys[i].key), names[i]);
    }
    EXPECT_NE(keys[0].key, keys[1].key);
    EXPECT_EQ(keys[10].kind, Command::Kind::FocusOut);
    EXPECT_EQ(keys[11].kind, Command::Kind::FocusIn);
    // A script without commands is valid. The helper also returns an empty list on an error, but
    // it records a failure then, so the two cases cannot be confused.
    EXPECT_TRUE(Commands("").empty());
    EXPECT_TRUE(Commands("\n\n# only comments\n").empty());
}

TEST(ScriptParseTest, NamesTheFirstBadLine) {
    using namespace std::string_view_literals;
    const struct {
        // A view rather than a C string, because one row holds a NUL in the middle: with the sv
        // suffix its length covers the bytes after the NUL, which a plain literal would lose.
        std::string_view source;
        int line;
        const char* says;
    } cases[] = {
        {"wait\n", 1, "wait needs"},
        {"wait -1", 1, "wait needs"},
        {"wait 1e9", 1, "wait needs"},
        {"wait nan", 1, "wait needs"},
        {"wait 1 2", 1, "wait needs"},
        {"frames 1.5", 1, "frames needs"},
        {"frames 99999999999", 1, "frames needs"},
        {"click", 1, "click needs"},
        {"tap 1", 1, "tap needs"},
        {"tap x y", 1, "tap needs"},
        {"tap-cell 1 2 3", 1, "tap-cell needs"},
        {"pair now", 1, "pair takes nothing"},
        {"key home", 1, "key needs one key name"},
        {"key", 1, "key needs one key name"},
        {"key up down", 1, "key needs one key name"},
        {"focus", 1, "focus needs out or in"},
        {"focus away", 1, "focus needs out or in"},
        {"dump", 1, "dump needs a file"},
        {"screenshot   ", 1, "screenshot needs a file"},
        {"quit now", 1, "quit takes nothing"},
        {"clock-offset", 1, "clock-offset needs"},
        {"clock-offset 90000", 1, "clock-offset needs"},
        {"network maybe", 1, "network needs on or off"},
        {"network on off", 1, "network needs on or off"},
        {"expect level", 1, "expect needs a dump key and a JSON value"},
        {"expect scene Home", 1, "not JSON"},
        {"wait 1\n\n# fine\njump 3\nwait x", 4, "unknown command \"jump\""},
        {"wait 1\nclick a\0b"sv, 2, "NUL"},
        {"quit\nwait 1", 2, "nothing may follow quit (line 1)"},
        {"wait 1\nquit\n\n# done\nquit\n", 5, "nothing may follow quit (line 2)"},
    };
    for (const auto& c : cases) {
        auto parsed = script::Parse(c.source);
        // Only a failed parse has an error to read, so a script that is wrongly accepted ends the
        // test here and the later rows are not run.
        ASSERT_FALSE(parsed) << c.source;
        const auto& error = parsed.error();
        EXPECT_EQ(error.line, c.line) << c.source;
        // Matching a fragment leaves the rest of the wording free to change.
        EXPECT_NE(error.message.find(c.says), std::string::npos) << c.source << " -> " << error.message;
    }
}

TEST(ProgramArgumentsTest, AcceptsTheDocumentedOptionsAndRefusesTheRest) {
    // Mixes the two ways to give a value, "--seed=42" and "--data-dir /tmp/d". The "-3.5" must be
    // taken as the offset's value although it starts with a dash.
    auto ok = program::ParseArguments({"--headless", "--script", "s.txt", "--seed=42", "--data-dir", "/tmp/d",
                                       "--clock-offset", "-3.5", "--offline"});
    ASSERT_TRUE(ok) << ok.error();
    const auto& options = *ok;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.script, "s.txt");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.clockOffsetHours, -3.5);
    EXPECT_TRUE(options.offline);
    // No option is mandatory by itself; an empty command line parses.
    EXPECT_TRUE(program::ParseArguments({}));
    EXPECT_TRUE(program::ParseArguments({"--help"})->help);
    EXPECT_TRUE(program::ParseArguments({"--version"})->version);
    EXPECT_TRUE(program::ParseArguments({"-q"})->quiet);
    EXPECT_TRUE(program::ParseArguments({"--verbose"})->verbose);

    // Rules between options are covered along with bad values: --headless and --script require
    // each other, and --quiet excludes --verbose. An empty value, as in "--data-dir=", counts as
    // missing. Numbers must be consumed whole, so "12x" fails, and "1e6" hours is refused although
    // it is a number. A switch that takes no value is not recognised once "=" follows it.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } bad[] = {
        {{"--headless"}, "needs --script"},
        {{"--script", "s.txt"}, "add --headless"},
        {{"--headless", "--script"}, "needs a file"},
        {{"--headless", "--script", "s", "--seed", "-3"}, "whole number"},
        {{"--headless", "--script", "s", "--seed", "12x"}, "whole number"},
        {{"--headless", "--script", "s", "--seed"}, "needs a number"},
        {{"--headless", "--script", "s", "--data-dir="}, "needs a directory"},
        {{"--fast"}, "unknown option"},
        {{"--clock-offset", "soon"}, "number of hours"},
        {{"--clock-offset=1e6"}, "number of hours"},
        {{"--clock-offset"}, "needs a number of hours"},
        {{"--offline=yes"}, "unknown option"},
        {{"--quiet", "--verbose"}, "cannot go together"},
        {{"--version=2"}, "unknown option"},
        {{"--headless=1", "--script", "s"}, "unknown option"},
    };
    for (const auto& c : bad) {
        auto parsed = program::ParseArguments(c.args);
        ASSERT_FALSE(parsed) << c.says;
        EXPECT_NE(parsed.error().find(c.says), std::string::npos) << parsed.error();
    }
}

}  // namespace
