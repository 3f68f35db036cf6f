// Replays through the built game: a recorded run played back (`--replay FILE --headless`) ends in
// the same state as the run, in every mode, from a new game or a resumed one, and after a kill -9;
// replays of another version or damaged ones are refused. `twinlink-cli replay FILE` checks a
// replay to the result of its game.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::ReadText;

namespace {

using Result = test_support::Finished;

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = test_support::FreshTestFolder("twinlink_replay"); }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // The game with `args`, in this test's folder.
    Result Game(std::vector<std::string> args) {
        args.insert(args.begin(), TWINLINK_BINARY);
        return test_support::RunToEnd(args, dir_);
    }

    // Runs `script` (a file of this test's folder) on the data folder `data` of this test's folder.
    Result Play(const std::string& script, const std::string& data, int seed, const std::string& ads) {
        return Game({"--headless", "--script", (dir_ / script).string(), "--seed", std::to_string(seed), "--data-dir",
                     (dir_ / data).string(), "--ads", ads});
    }

    Result Replay(const fs::path& file) { return Game({"--replay", file.string(), "--headless"}); }

    // `twinlink-cli replay FILE`, in this test's folder.
    Result Check(const fs::path& file) { return test_support::RunToEnd({TWINLINK_CLI, "replay", file.string()}, dir_); }

    // The result line of a replay checked with the command-line tool that played it as recorded.
    json Checked(const fs::path& file) {
        const Result checked = Check(file);
        EXPECT_EQ(checked.status, 0) << checked.err;
        EXPECT_TRUE(json::accept(checked.out)) << checked.out;
        if (checked.status != 0 || !json::accept(checked.out)) return json::object();
        EXPECT_EQ(checked.out.back(), '\n');
        EXPECT_EQ(checked.out.find('\n'), checked.out.size() - 1) << "one line: " << checked.out;
        return json::parse(checked.out);
    }

    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

    fs::path dir_;
};

// A game's moves: pairs, a hint, a shuffle, the app paused from outside and resumed, the dump.
const char* kMoves = "wait 1\npair\npair\nkey h\nwait 0.5\npair\nkey s\nwait 3\npair\n"
                     "focus out\nfocus in\nwait 0.6\nclick ResumeButton\nwait 0.6\npair\nwait 2\ndump end.json\n";

TEST_F(ReplayTest, AReplayedGameEndsInTheSameStateInEveryModeOnBothBoards) {
    struct Case {
        const char* name;
        const char* start;  // the home screen's clicks that start the game
        const char* ads;
    };
    const Case cases[] = {
        {"time_normal", "click DynamicButton\n", "realistic"},
        {"time_hard", "click ClassicButton\n", "off"},
        {"leisure_hard", "click ModesButton\nwait 0.6\nclick LeisureButton\nwait 0.6\nclick HardButton\n", "fill"},
        {"challenge_normal", "click ModesButton\nwait 0.6\nclick ChallengeButton\nwait 0.6\nclick NormalButton\n",
         "off"},
        {"survival_hard", "click ModesButton\nwait 0.6\nclick SurvivalButton\nwait 0.6\nclick HardButton\n",
         "realistic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = std::string("data_") + c.name;
        // A new game, then the same game resumed from its save in a second run.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "new game" : "resumed game");
            fs::remove(dir_ / "end.json");
            Write("script.txt", std::string(c.start) + kMoves);
            const Result played = Play("script.txt", data, 20 + run, c.ads);
            ASSERT_EQ(played.status, 0) << played.err;
            const json original = json::parse(ReadText(dir_ / "end.json"));
            EXPECT_NE(original["state"], nullptr);
            EXPECT_GT(original["score"].get<int>(), run == 0 ? 0 : 10) << "the game did not go on from its save";

            const Result replayed = Replay(dir_ / data / "replays" / "current.tlr");
            ASSERT_EQ(replayed.status, 0) << replayed.err;
            EXPECT_EQ(replayed.err, "");
            ASSERT_TRUE(json::accept(replayed.out)) << replayed.out;
            EXPECT_EQ(json::parse(replayed.out), original);
        }
        // The replay names the game it holds.
        const std::string text = ReadText(dir_ / data / "replays" / "current.tlr");
        EXPECT_NE(text.find(R"("note":{"board":)"), std::string::npos) << text.substr(0, 400);
    }
}

TEST_F(ReplayTest, AReplayedRoundOfLevelsEndsInTheSameState) {
    // A level cleared pair by pair, the level-complete panel and the next level.
    std::string script = "click DynamicButton\nwait 1\n";
    for (int i = 0; i < 25; ++i) script += "pair\n";
    script += "wait 1\nclick NextButton\nwait 0.5\npair\ndump end.json\n";
    Write("script.txt", script);
    const Result played = Play("script.txt", "data", 3, "off");
    ASSERT_EQ(played.status, 0) << played.err;
    const json original = json::parse(ReadText(dir_ / "end.json"));
    EXPECT_EQ(original["level"], 2);
    const Result replayed = Replay(dir_ / "data" / "replays" / "current.tlr");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(json::parse(replayed.out), original);
}

TEST_F(ReplayTest, TheCommandLineToolChecksAReplayToTheResultOfItsGame) {
    // A level cleared and the next one begun, then back to the home screen; the same game resumed
    // in a second run, with a second game after it.
    std::string script = "click DynamicButton\nwait 1\n";
    for (int i = 0; i < 25; ++i) script += "pair\n";
    Write("first.txt", script + "wait 1\nclick NextButton\nwait 0.5\npair\ndump end.json\n");
    ASSERT_EQ(Play("first.txt", "data", 3, "off").status, 0);
    const json first = json::parse(ReadText(dir_ / "end.json"));
    const fs::path replay = dir_ / "data" / "replays" / "current.tlr";
    const json result = Checked(replay);
    const json expected = {
        {"mode", "Time"},          {"board", "Normal"},       {"resumed", false},        {"score", first["score"]},
        {"level", first["level"]}, {"levelsCleared", 1},      {"outcome", "unfinished"}, {"games", 1},
        {"complete", true},        {"matchesRecording", true}};
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(result[key], value) << key;
    EXPECT_GT(result["frames"].get<int>(), 25 * 6) << result;
    // The keys come in the documented order, the mode first.
    EXPECT_EQ(Check(replay).out.rfind("{\"mode\":\"Time\",\"board\":\"Normal\",", 0), 0u);

    // Resumed from the save, two pairs, back home (the game is left on its save), then a Hard game
    // left the same way.
    Write("second.txt", "click DynamicButton\nwait 1\npair\npair\nclick HomeButton\nwait 1\n"
                        "click ClassicButton\nwait 1\npair\ndump hard.json\nclick HomeButton\nwait 1\n"
                        "dump home.json\n");
    const Result second = Play("second.txt", "data", 4, "off");
    ASSERT_EQ(second.status, 0) << second.err;
    ASSERT_EQ(json::parse(ReadText(dir_ / "home.json"))["state"], nullptr) << "the game is left";
    const json hard = json::parse(ReadText(dir_ / "hard.json"));
    const json again = Checked(replay);
    EXPECT_EQ(again["games"], 2);
    EXPECT_EQ(again["mode"], "Time");
    EXPECT_EQ(again["board"], "Hard");
    EXPECT_EQ(again["levelsCleared"], 0);
    // Off the play screen, a game that reported nothing since its start has no known score.
    EXPECT_EQ(again["score"], nullptr) << again << " (the dump said " << hard["score"] << ")";
}

TEST_F(ReplayTest, AKilledRunLeavesAReplayThatPlaysBackToItsLastSavedState) {
    // The game is saved when the app is paused; then the run idles until it is killed.
    Write("script.txt", "click DynamicButton\nwait 1\npair\npair\npair\nfocus out\ndump saved.json\nwait 3600\n");
    test_support::Child game({TWINLINK_BINARY, "--headless", "--script", (dir_ / "script.txt").string(), "--seed", "9",
                              "--data-dir", (dir_ / "data").string(), "--ads", "off"},
                             dir_, dir_ / "stderr.txt");
    ASSERT_TRUE(game.started());
    test_support::WaitForFile(dir_ / "saved.json", game, 120);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the idle frames go on
    game.Signal(SIGKILL);
    game.Wait(30);
    ASSERT_TRUE(json::accept(ReadText(dir_ / "saved.json"))) << ReadText(dir_ / "stderr.txt");
    const json saved = json::parse(ReadText(dir_ / "saved.json"));

    const Result replayed = Replay(dir_ / "data" / "replays" / "current.tlr");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_NE(replayed.err.find("no end line"), std::string::npos) << replayed.err;
    const json end = json::parse(replayed.out);
    for (const char* key : {"scene", "mode", "difficulty", "level", "score", "pairNum", "matrix", "searchNum",
                            "shuffeNum", "isPause", "hasSave"})
        EXPECT_EQ(end[key], saved[key]) << key;
    // Checked, it is a run cut short that played as recorded.
    const json result = Checked(dir_ / "data" / "replays" / "current.tlr");
    EXPECT_EQ(result["complete"], false) << result;
    EXPECT_EQ(result["matchesRecording"], true);
    EXPECT_EQ(result["outcome"], "unfinished");
    EXPECT_EQ(result["score"], saved["score"]);
}

TEST_F(ReplayTest, AReplayOfAnotherVersionOrADamagedOneIsRefusedWithExitStatusTwo) {
    Write("script.txt", "click DynamicButton\nwait 1\npair\n");
    ASSERT_EQ(Play("script.txt", "data", 1, "off").status, 0);
    const std::string good = ReadText(dir_ / "data" / "replays" / "current.tlr");
    const std::size_t firstEnd = good.find('\n');
    json header = json::parse(good.substr(0, firstEnd));
    const std::string rest = good.substr(firstEnd + 1);
    const auto with = [&](const char* key, const json& value) {
        json h = header;
        h[key] = value;
        return h.dump() + "\n" + rest;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"format version", with("version", 2), "format is version 2"},
        {"program version", with("program", "twinlink 0.0.1"), "recorded by twinlink 0.0.1"},
        {"not a replay", "{\"hello\": 1}\n", "not a Twinlink replay"},
        {"damaged line", header.dump() + "\n{\"f\": 3, \"in\": [[\"down\", 1]]}\n" + rest, "line 2"},
        {"frames out of order", header.dump() + "\n{\"f\": 9}\n{\"f\": 4}\n", "line 3"},
        {"damaged store", with("store", {{"Key", {{"int", "x"}}}}), "store entry \"Key\""},
        {"not JSON", header.dump() + "\n{{{\n" + rest, "line 2: not a JSON object"},
        {"empty", "", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("bad.tlr", c.text);
        // The game and the command-line tool refuse it alike.
        for (const bool tool : {false, true}) {
            const Result r = tool ? Check(dir_ / "bad.tlr") : Replay(dir_ / "bad.tlr");
            EXPECT_EQ(r.status, 2);
            const std::string said = std::string(tool ? "twinlink-cli" : "twinlink") + ": cannot play the replay " +
                                     (dir_ / "bad.tlr").string() + ": ";
            EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            EXPECT_EQ(r.out, "");
        }
    }
    // A folder, and options the replay decides, are refused too.
    EXPECT_EQ(Replay(dir_).status, 2);
    EXPECT_EQ(Check(dir_).status, 2);
    EXPECT_EQ(Game({"--replay", (dir_ / "data" / "replays" / "current.tlr").string(), "--seed", "3"}).status, 2);
}

// A playback whose game quits before the replay's last frame went otherwise than its run: no
// state is printed and the exit status says so.
TEST_F(ReplayTest, APlaybackThatEndsBeforeItsReplayFailsWithExitStatusOne) {
    Write("script.txt", "key back\nwait 1\nclick ExitYesButton\n");
    ASSERT_EQ(Play("script.txt", "data", 1, "off").status, 0);
    std::string text = ReadText(dir_ / "data" / "replays" / "current.tlr");
    const std::size_t endLine = text.rfind("{", text.size() - 2);
    const int quitFrame = json::parse(text.substr(endLine))["f"].get<int>();
    text = text.substr(0, endLine) + json{{"f", quitFrame + 300}, {"end", true}}.dump() + "\n";
    Write("later.tlr", text);
    for (const bool tool : {false, true}) {
        SCOPED_TRACE(tool ? "twinlink-cli replay" : "twinlink --replay");
        const Result r = tool ? Check(dir_ / "later.tlr") : Replay(dir_ / "later.tlr");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("the replay stopped at frame " + std::to_string(quitFrame) + " of " +
                             std::to_string(quitFrame + 300)),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(ReplayTest, TheReplayIsNeverWrittenThroughASymbolicLink) {
    Write("script.txt", "click DynamicButton\nwait 1\npair\n");
    // A link in place of the replay: what it points to stays as it was.
    fs::create_directories(dir_ / "data" / "replays");
    Write("target.txt", "keep");
    fs::create_symlink(dir_ / "target.txt", dir_ / "data" / "replays" / "current.tlr");
    Result played = Play("script.txt", "data", 1, "off");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(ReadText(dir_ / "target.txt"), "keep");
    EXPECT_FALSE(fs::is_symlink(dir_ / "data" / "replays" / "current.tlr"));
    // A link in place of the folder: the run keeps no replay, and says so.
    fs::create_directories(dir_ / "elsewhere");
    fs::create_directories(dir_ / "data3");
    fs::create_symlink(dir_ / "elsewhere", dir_ / "data3" / "replays");
    played = Play("script.txt", "data3", 1, "off");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.err.find("symbolic link"), std::string::npos) << played.err;
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
}

TEST_F(ReplayTest, TheRunBeforeKeepsItsReplayAsPrevious) {
    Write("script.txt", "click DynamicButton\nwait 1\npair\n");
    ASSERT_EQ(Play("script.txt", "data", 1, "off").status, 0);
    const std::string first = ReadText(dir_ / "data" / "replays" / "current.tlr");
    ASSERT_EQ(Play("script.txt", "data", 2, "off").status, 0);
    EXPECT_EQ(ReadText(dir_ / "data" / "replays" / "previous.tlr"), first);
    EXPECT_NE(ReadText(dir_ / "data" / "replays" / "current.tlr"), first);
}

TEST_F(ReplayTest, AFinishedGameKeepsItsReplayWhichPlaysToItsEndAndIsLogged) {
    Write("script.txt", "click ModesButton\nwait 0.6\nclick ChallengeButton\nwait 0.6\nclick NormalButton\nwait 1\n"
                        "pair\npair\nwait 241\ndump lost.json\n");
    const Result played = Play("script.txt", "data", 4, "off");
    ASSERT_EQ(played.status, 0) << played.err;
    const json lost = json::parse(ReadText(dir_ / "lost.json"));
    ASSERT_EQ(lost["state"], "EndGame");
    std::vector<std::string> kept;
    for (const auto& e : fs::directory_iterator(dir_ / "data" / "replays"))
        if (e.path().filename().string().find("-Challenge-Normal.tlr") != std::string::npos)
            kept.push_back(e.path().filename().string());
    ASSERT_EQ(kept.size(), 1u);
    const std::string analytics = ReadText(dir_ / "data" / "analytics.jsonl");
    EXPECT_NE(analytics.find(R"("name":"replay_saved","parameters":{"file":")" + kept[0]), std::string::npos)
        << analytics;
    const Result replayed = Replay(dir_ / "data" / "replays" / kept[0]);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.err, "");  // a kept replay is a finished one
    const json end = json::parse(replayed.out);
    for (const char* key : {"state", "score", "level", "matrix"}) EXPECT_EQ(end[key], lost[key]) << key;
    // Checked, the replay is of a game lost with that score.
    const json result = Checked(dir_ / "data" / "replays" / kept[0]);
    EXPECT_EQ(result["outcome"], "lost") << result;
    EXPECT_EQ(result["mode"], "Challenge");
    EXPECT_EQ(result["score"], lost["score"]);
    EXPECT_EQ(result["level"], lost["level"]);
    EXPECT_EQ(result["complete"], true);
}

}  // namespace
