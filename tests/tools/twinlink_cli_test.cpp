// The board lab end to end: the built twinlink-cli is run on request lines and its answers are
// read back.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/base_util.hpp"
#include "board/board_matrix.hpp"
#include "board/core_game.hpp"
#include "board/random_source.hpp"

using nlohmann::json;

namespace {

// status holds the exit code, or -1 when the run did not end by a normal exit; lines holds
// standard output split at newlines, so its size is the number of answers.
struct CliRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Feeds the input from a temporary file because popen opens a pipe in one direction only, and that
// one is used for the output. args is pasted into the command unquoted, so the shell splits "board
// extra" into two arguments and passes none for "". Standard error is thrown away, so a test that
// sees text here has seen it on standard output.
CliRun RunCli(const std::string& input, const std::string& args = "board") {
    char path[] = "/tmp/twinlink_cli_test_XXXXXX";
    // mkstemp creates the file and overwrites the X's in place, so path has to be a writable
    // array. The descriptor is closed at once because the file is opened again by name.
    const int fd = mkstemp(path);
    EXPECT_GE(fd, 0);
    close(fd);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the shell opens it. Binary mode keeps carriage returns and invalid bytes as the
    // test wrote them.
    std::ofstream(path, std::ios::binary) << input;
    const std::string command = std::string("'") + TWINLINK_CLI_PATH + "' " + args + " < '" + path + "' 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    size_t n;
    // Reads to the end of the output before pclose, so that a long answer cannot leave the child
    // writing to a closed pipe.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    // pclose waits for the command and returns a wait status, not an exit code; WEXITSTATUS has a
    // meaning only when WIFEXITED holds.
    const int raw = pclose(pipe);
    std::remove(path);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        run.lines.push_back(line);
    }
    return run;
}

// Writes the whole matrix, border ring included, separately from the tool's own writer, so that
// the comparisons do not rest on the code under test.
json Rows(const BoardMatrix& m) {
    json rows = json::array();
    for (int r = 0; r < m.rows(); ++r) {
        json row = json::array();
        for (int c = 0; c < m.cols(); ++c) {
            row.push_back(m(r, c));
        }
        rows.push_back(row);
    }
    return rows;
}

BoardMatrix FromJson(const json& rows) { return BoardMatrix::FromRows(rows.get<std::vector<std::vector<int32_t>>>()); }

// 1 x 3 inner cells: A B A; the A's join through the ring row beyond the larger row (row 2).
const json kLine = json::parse("[[0,0,0,0,0],[0,1,2,1,0],[0,0,0,0,0]]");

// One process gets six lines, and answer i belongs to request i. The path runs from a to b and
// lists both ends and the corners: from [1,3] down to row 2, along it to column 1, and up to
// [1,1]. In the third request both faces lie on diagonals; finding no pair is an empty array, not
// an error.
TEST(BoardLab, AnswersEveryRequestKindInOrder) {
    const std::string input =
        json{{"op", "path"}, {"matrix", kLine}, {"a", {1, 3}}, {"b", {1, 1}}}.dump() + "\n" +
        json{{"op", "pair"}, {"matrix", kLine}}.dump() + "\n" +
        json{{"op", "pair"}, {"matrix", json::parse("[[0,0,0,0],[0,1,2,0],[0,2,1,0],[0,0,0,0]]")}}.dump() + "\n" +
        json{{"op", "gravity"}, {"rule", 5}, {"matrix", kLine}, {"a", {1, 3}}, {"b", {1, 1}}}.dump() + "\n" +
        json{{"op", "generate"}, {"rows", 7}, {"cols", 12}, {"seed", 11}}.dump() + "\n" +
        json{{"op", "generate"}, {"rows", 12}, {"cols", 26}, {"seed", 3}}.dump() + "\n";  // the most: 240 cells
    const CliRun run = RunCli(input);
    ASSERT_EQ(run.lines.size(), 6u);
    EXPECT_EQ(json::parse(run.lines[0]), json::parse(R"({"path":[[1,3],[2,3],[2,1],[1,1]]})"));
    EXPECT_EQ(json::parse(run.lines[1]), json::parse(R"({"pair":[1,3]})"));
    EXPECT_EQ(json::parse(run.lines[2]), json::parse(R"({"pair":[]})"));
    // Right: the B slides from column 2 to column 3 after both A's are gone.
    EXPECT_EQ(json::parse(run.lines[3]), json::parse(R"({"matrix":[[0,0,0,0,0],[0,0,0,2,0],[0,0,0,0,0]]})"));
    // Calls the engine directly with the seed of the request. The boards agree only if the tool
    // seeds its source the same way and draws nothing from it before creating the matrix.
    SeededRandom random(11);
    EXPECT_EQ(json::parse(run.lines[4]), (json{{"matrix", Rows(CoreGame::CreateMatrix(7, 12, random))}}));
    EXPECT_EQ(json::parse(run.lines[5])["matrix"].size(), 12u) << run.lines[5];
    EXPECT_EQ(run.status, 0);
}

// Checks a reshuffle by what must hold for whatever order comes out: the same values as before,
// and a pair that the engine also finds on the new board.
TEST(BoardLab, ReshuffleKeepsTheTilesAndReportsAPairOfTheNewBoard) {
    SeededRandom random(4);
    const BoardMatrix board = CoreGame::CreateMatrix(12, 10, random);
    const std::string request = json{{"op", "reshuffle"}, {"matrix", Rows(board)}, {"seed", 9}}.dump() + "\n";
    // The same request goes twice through one process, so equal answers also show that the first
    // leaves no random state behind for the second.
    const CliRun run = RunCli(request + request);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0], run.lines[1]);  // the seed fixes the result
    const json answer = json::parse(run.lines[0]);
    const BoardMatrix after = FromJson(answer.at("matrix"));
    // Sorting both copies removes the positions and keeps the counts, so equality means no tile
    // was lost, added or changed.
    std::vector<int32_t> v1 = board.values();
    std::vector<int32_t> v2 = after.values();
    std::sort(v1.begin(), v1.end());
    std::sort(v2.begin(), v2.end());
    EXPECT_EQ(v1, v2);
    const auto pair = answer.at("pair").get<std::vector<int32_t>>();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(CoreGame::GetAvailablePair(after), (std::map<int32_t, int32_t>{{pair[0], pair[1]}}));
    EXPECT_EQ(run.status, 0);
}

// Each case pairs a request with a fragment its error message must contain, so the wording around
// the fragment may change freely.
TEST(BoardLab, AnswersEachBadRequestWithAnErrorAndReadsOn) {
    const std::string line = kLine.dump();
    const std::string ring = "[[0,0,0],[0,0,0],[0,0,0]]";
    struct Case {
        std::string request;
        std::string errorMentions;
    };
    // Cases meant for a late check have to pass the earlier ones. 20 x 20 has 18 * 18 = 324 inner
    // cells and 18 x 18 has 256, both even, so they get past the odd-count check to the limit of
    // 240; 5 x 5 has 9 and stops there. In the 3 x 5 line board the inner columns are 1 to 3, so
    // [1,4] is a ring cell.
    const std::vector<Case> cases = {
        {"{\"op\":\"path\"", "invalid JSON"},
        // Numbers beyond a double: the parser's range error is a bad request like any other.
        {"[1e400]", "invalid JSON: number overflow"},
        {"-1e309", "invalid JSON: number overflow"},
        {"{\"op\":\"pair\",\"matrix\":[[0,0,0],[0,1e400,0],[0,0,0]]}", "invalid JSON"},
        {"[1,2]", "JSON object"},
        {"{\"matrix\":" + line + "}", "\"op\""},
        {"{\"op\":3}", "\"op\""},
        {"{\"op\":\"teleport\"}", "unknown op"},
        {"{\"op\":\"pair\"}", "missing field \"matrix\""},
        {"{\"op\":\"pair\",\"matrix\":\"wide\"}", "\"matrix\""},
        {"{\"op\":\"pair\",\"matrix\":[]}", "empty"},
        {"{\"op\":\"pair\",\"matrix\":[[0,0,0],[0,0],[0,0,0]]}", "ragged"},
        {"{\"op\":\"pair\",\"matrix\":[[0,0],[0,0]]}", "3 to 64"},
        {"{\"op\":\"pair\",\"matrix\":" + Rows(BoardMatrix(3, 65)).dump() + "}", "3 to 64"},
        {"{\"op\":\"pair\",\"matrix\":[[0,0,0],[0,0,0],[0,4,0]]}", "border"},
        {"{\"op\":\"pair\",\"matrix\":[[0,0,0],[0,-2,0],[0,0,0]]}", "negative"},
        {"{\"op\":\"pair\",\"matrix\":[[0,0,0],[0,\"x\",0],[0,0,0]]}", "integer"},
        {"{\"op\":\"path\",\"matrix\":" + line + ",\"a\":[1,1]}", "missing field \"b\""},
        {"{\"op\":\"path\",\"matrix\":" + line + ",\"a\":[1,1],\"b\":[1]}", "[row, col]"},
        {"{\"op\":\"path\",\"matrix\":" + line + ",\"a\":[1,1],\"b\":[0,2]}", "outside the inner area"},
        {"{\"op\":\"path\",\"matrix\":" + line + ",\"a\":[1,4],\"b\":[1,1]}", "outside the inner area"},
        {"{\"op\":\"gravity\",\"rule\":0,\"matrix\":" + line + ",\"a\":[1,1],\"b\":[1,3]}", "unknown gravity rule"},
        {"{\"op\":\"gravity\",\"rule\":10,\"matrix\":" + line + ",\"a\":[1,1],\"b\":[1,3]}", "unknown gravity rule"},
        {"{\"op\":\"gravity\",\"rule\":\"2\",\"matrix\":" + line + ",\"a\":[1,1],\"b\":[1,3]}", "\"rule\""},
        {"{\"op\":\"gravity\",\"rule\":2,\"matrix\":" + line + ",\"a\":[1,1],\"b\":[1,1]}", "differ"},
        {"{\"op\":\"generate\",\"rows\":5,\"cols\":5,\"seed\":1}", "odd"},
        {"{\"op\":\"generate\",\"rows\":2,\"cols\":12,\"seed\":1}", "3 to 64"},
        {"{\"op\":\"generate\",\"rows\":7,\"cols\":12}", "missing field \"seed\""},
        {"{\"op\":\"generate\",\"rows\":7,\"cols\":12,\"seed\":-4}", "seed"},
        // Fills more cells than the faces allow: the generator could never finish.
        {"{\"op\":\"generate\",\"rows\":20,\"cols\":20,\"seed\":1}",
         "its 324 inner cells are more than the 240 a new board can hold"},
        {"{\"op\":\"generate\",\"rows\":18,\"cols\":18,\"seed\":1}", "(rows - 2) x (cols - 2) <= 240"},
        {"{\"op\":\"reshuffle\",\"matrix\":" + ring + ",\"seed\":1}", "cannot reshuffle"},
        {"{\"op\":\"reshuffle\",\"matrix\":[[0,0,0,0],[0,1,2,0],[0,0,0,0]],\"seed\":1}", "cannot reshuffle"},
        // A misspelt field is named, even when the request would be answerable without it.
        {"{\"op\":\"pair\",\"matrix\":" + line + ",\"seeed\":1}", "unknown field \"seeed\""},
        {"{\"op\":\"generate\",\"rows\":7,\"cols\":12,\"seed\":1,\"matrix\":[]}", "unknown field \"matrix\""},
    };
    // All cases share one run, with a good request at the end to show that reading went on after
    // the last error.
    std::string input;
    for (const Case& tc : cases) {
        input += tc.request + "\n";
    }
    input += json{{"op", "pair"}, {"matrix", kLine}}.dump() + "\n";
    const CliRun run = RunCli(input);
    // Has to stop the test on a mismatch: the loop below indexes lines by case number.
    ASSERT_EQ(run.lines.size(), cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        const json answer = json::parse(run.lines[i]);
        // An assertion rather than an expectation, because reading a missing key from a const json
        // object is undefined.
        ASSERT_TRUE(answer.contains("error")) << cases[i].request << " -> " << run.lines[i];
        EXPECT_EQ(answer.size(), 1u) << run.lines[i];
        EXPECT_NE(answer["error"].get<std::string>().find(cases[i].errorMentions), std::string::npos)
            << cases[i].request << " -> " << run.lines[i];
    }
    EXPECT_EQ(json::parse(run.lines.back()), json::parse(R"({"pair":[1,3]})"));
    // One failed request is enough for status 1, even though the last one succeeded.
    EXPECT_EQ(run.status, 1);
}

// Lines holding only blanks get no answer and do not count as failures. The carriage return before
// a newline is accepted, and the last request is answered although no newline ends it.
TEST(BoardLab, SkipsBlankLinesAndSurvivesBytesThatAreNotUtf8) {
    const std::string pair = json{{"op", "pair"}, {"matrix", kLine}}.dump();
    const CliRun clean = RunCli("\n   \n" + pair + "\r\n\t\n" + pair);
    EXPECT_EQ(clean.lines.size(), 2u);
    EXPECT_EQ(clean.status, 0);

    // The two bytes are not valid UTF-8. The answer must still parse as JSON, whatever its message
    // quotes from the input.
    const CliRun garbled = RunCli("{\"op\":\"\xff\xfe\"}\n" + pair + "\n");
    ASSERT_EQ(garbled.lines.size(), 2u);
    EXPECT_TRUE(json::parse(garbled.lines[0]).contains("error"));
    EXPECT_EQ(garbled.status, 1);
}

TEST(BoardLab, AnOverlongLineIsAnsweredWithAnErrorAndReadingGoesOn) {
    const std::string pair = json{{"op", "pair"}, {"matrix", kLine}}.dump();
    // A request padded past the limit with blanks: valid JSON, but never buffered whole.
    const std::string padded = "{\"op\":\"pair\"," + std::string(1 << 20, ' ') + "\"matrix\":" + kLine.dump() + "}";
    // Exactly two answers show that the rest of the long line was dropped; had it been read as a
    // new line, a third would appear.
    const CliRun run = RunCli(padded + "\n" + pair + "\n");
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_NE(json::parse(run.lines[0]).value("error", "").find("longer than 1048576 bytes"), std::string::npos)
        << run.lines[0];
    EXPECT_EQ(json::parse(run.lines[1]), json::parse(R"({"pair":[1,3]})"));
    EXPECT_EQ(run.status, 1);
}

// The id returns with its own type, here a string and a number, and a request without one gets
// none. The second request parses but its matrix is refused, so its id is still known.
TEST(BoardLab, AnswersCarryTheRequestIdBackAndErrorsToo) {
    const std::string input = json{{"op", "pair"}, {"matrix", kLine}, {"id", "first"}}.dump() + "\n" +
                              json{{"op", "pair"}, {"matrix", "wide"}, {"id", 7}}.dump() + "\n" +
                              json{{"op", "pair"}, {"matrix", kLine}}.dump() + "\n";
    const CliRun run = RunCli(input);
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(json::parse(run.lines[0]), json::parse(R"({"pair":[1,3],"id":"first"})"));
    const json failed = json::parse(run.lines[1]);
    EXPECT_EQ(failed["id"], 7);
    EXPECT_TRUE(failed.contains("error"));
    EXPECT_FALSE(json::parse(run.lines[2]).contains("id"));
}

// rfind with position 0 tests for a prefix, so the remaining help and version text is left open.
TEST(BoardLab, HelpAndVersionGoToStandardOutputWithStatusZero) {
    for (const char* args : {"--help", "board --help", "board -h"}) {
        const CliRun help = RunCli("", args);
        EXPECT_EQ(help.status, 0) << args;
        ASSERT_FALSE(help.lines.empty()) << args;
        EXPECT_EQ(help.lines[0].rfind("usage: twinlink-cli board", 0), 0u) << args;
    }
    const CliRun version = RunCli("", "--version");
    EXPECT_EQ(version.status, 0);
    ASSERT_EQ(version.lines.size(), 1u);
    EXPECT_EQ(version.lines[0].rfind("twinlink-cli ", 0), 0u);
    // Status 2 stands for a wrong command line, apart from status 1 for a failed request.
    EXPECT_EQ(RunCli("", "--version extra").status, 2);
}

// Covers an unknown word, a surplus argument after a valid command, and no argument at all.
TEST(BoardLab, UnknownCommandIsAUsageError) {
    EXPECT_EQ(RunCli("", "boards").status, 2);
    EXPECT_EQ(RunCli("", "board extra").status, 2);
    EXPECT_EQ(RunCli("", "").status, 2);
}

}  // namespace
