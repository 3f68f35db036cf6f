// The daily challenge through the built game: the day's board is the same in every data folder and
// another the next day, the streak counts days played across restarts and breaks after a missed
// day, a clock moved back or a killed run never gives a second attempt, and the daily game leaves
// the player's saved Challenge game alone.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/child_process.hpp"

namespace fs = std::filesystem;
using nlohmann::json;
using test_support::ReadText;

namespace {

// The home screen's way into today's attempt.
const char* kStartDaily = "click DailyButton\nwait 0.6\nclick DailyPlayButton\nwait 1.5\n";

class DailyTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = test_support::FreshTestFolder("twinlink_daily"); }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // The game's command line for a headless run of `script`.
    std::vector<std::string> Args(const std::string& script, const std::string& data, int seed, int clockOffsetHours) {
        const fs::path file = dir_ / ("script_" + std::to_string(++scripts_) + ".txt");
        std::ofstream(file) << script;
        return {TWINLINK_BINARY,  "--headless",
                "--script",       file.string(),
                "--seed",         std::to_string(seed),
                "--data-dir",     (dir_ / data).string(),
                "--ads",          "off",
                "--clock-offset", std::to_string(clockOffsetHours)};
    }

    // One run of the game on `script` with the data folder `data` and the clock `clockOffsetHours` ahead.
    test_support::Finished Play(const std::string& script, const std::string& data = "data", int clockOffsetHours = 0,
                                int seed = 7) {
        return test_support::RunToEnd(Args(script, data, seed, clockOffsetHours), dir_);
    }

    json Dump(const std::string& name) { return json::parse(ReadText(dir_ / name)); }

    // The home screen's `daily` after a run of its own on `data` (a restart).
    json DailyAtHome(const std::string& data, int clockOffsetHours) {
        fs::remove(dir_ / "home.json");
        const test_support::Finished r = Play("dump home.json\n", data, clockOffsetHours);
        EXPECT_EQ(r.status, 0) << r.err;
        return Dump("home.json")["daily"];
    }

    // Plays today's attempt on `data` and leaves it at once; the home screen's `daily` after it.
    json PlayAndLeave(const std::string& data, int clockOffsetHours) {
        fs::remove(dir_ / "left.json");
        const test_support::Finished r =
            Play(std::string(kStartDaily) + "pair\nclick HomeButton\nwait 1\ndump left.json\n", data, clockOffsetHours);
        EXPECT_EQ(r.status, 0) << r.err;
        return Dump("left.json")["daily"];
    }

    // Whether today's attempt can still be started on `data`: the dialog's Play control is there.
    bool PlayIsOffered(const std::string& data, int clockOffsetHours) {
        const test_support::Finished r =
            Play("click DailyButton\nwait 0.6\nclick DailyPlayButton\n", data, clockOffsetHours);
        if (r.status != 0) {
            EXPECT_NE(r.err.find("DailyPlayButton"), std::string::npos) << "refused for another reason: " << r.err;
        }
        return r.status == 0;
    }

    fs::path dir_;
    int scripts_ = 0;
};

TEST_F(DailyTest, TwoDataFoldersGetTheSameBoardOnTheSameDayAndAnotherTheNextDay) {
    // Other seeds: the day alone decides the board.
    ASSERT_EQ(Play(std::string(kStartDaily) + "dump a.json\n", "data_a", 0, 1).status, 0);
    ASSERT_EQ(Play(std::string(kStartDaily) + "dump b.json\n", "data_b", 0, 2).status, 0);
    ASSERT_EQ(Play(std::string(kStartDaily) + "dump c.json\n", "data_c", 24, 1).status, 0);
    const json a = Dump("a.json"), b = Dump("b.json"), c = Dump("c.json");
    EXPECT_EQ(a["scene"], "DailyChallengeScene");
    EXPECT_EQ(a["mode"], "Challenge");
    EXPECT_EQ(a["difficulty"], "Normal");
    EXPECT_EQ(a["saveMode"], 8);
    EXPECT_EQ(a["remainTime"].get<double>() > 230.0, true);
    EXPECT_EQ(a["daily"]["played"], true);
    EXPECT_EQ(a["daily"]["score"], 0);
    EXPECT_EQ(a["daily"]["streak"], 1);
    EXPECT_EQ(a["matrix"].size(), 7u);
    EXPECT_EQ(a["matrix"], b["matrix"]);
    EXPECT_EQ(a["daily"]["day"], b["daily"]["day"]);
    EXPECT_NE(a["matrix"], c["matrix"]);
    EXPECT_NE(a["daily"]["day"], c["daily"]["day"]);
}

TEST_F(DailyTest, TheStreakCountsAcrossRestartsBreaksAfterAMissedDayAndTheClockMovedBackGivesNoAttempt) {
    const json fresh = DailyAtHome("data", 0);
    EXPECT_EQ(fresh["played"], false);
    EXPECT_EQ(fresh["score"], nullptr);
    EXPECT_EQ(fresh["streak"], 0);
    EXPECT_EQ(fresh.size(), 4u) << fresh.dump();

    const json first = PlayAndLeave("data", 0);
    EXPECT_EQ(first["played"], true);
    EXPECT_EQ(first["score"], 2) << "a left attempt keeps its points";
    EXPECT_EQ(first["streak"], 1);
    EXPECT_EQ(DailyAtHome("data", 0), first) << "the record survives a restart";
    EXPECT_FALSE(PlayIsOffered("data", 0)) << "a second attempt the same day";

    const json nextDay = DailyAtHome("data", 24);
    EXPECT_EQ(nextDay["played"], false);
    EXPECT_EQ(nextDay["streak"], 1) << "yesterday was played: the streak still stands";
    EXPECT_EQ(PlayAndLeave("data", 24)["streak"], 2);

    // The clock moved back, before both days played: nothing to play, nothing lost.
    const json back = DailyAtHome("data", -24);
    EXPECT_EQ(back["played"], true);
    EXPECT_EQ(back["score"], nullptr);
    EXPECT_EQ(back["streak"], 2);
    EXPECT_FALSE(PlayIsOffered("data", -24));
    EXPECT_FALSE(PlayIsOffered("data", 24)) << "nor the latest day played again";

    // Day 2 is missed: on day 3 the streak is broken and starts again with its attempt.
    EXPECT_EQ(DailyAtHome("data", 72)["streak"], 0);
    const json restarted = PlayAndLeave("data", 72);
    EXPECT_EQ(restarted["streak"], 1);
    EXPECT_EQ(restarted["played"], true);
}

TEST_F(DailyTest, AKilledAttemptIsUsedAndKeepsTheScoreOfItsLastSave) {
    test_support::Child game(
        Args(std::string(kStartDaily) + "pair\npair\nfocus out\ndump saved.json\nwait 3600\n", "data", 7, 0), dir_,
        dir_ / "stderr.txt");
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(test_support::WaitForFile(dir_ / "saved.json", game, 120)) << ReadText(dir_ / "stderr.txt");
    game.Signal(SIGKILL);
    ASSERT_EQ(game.Wait(60), -SIGKILL) << "the run ended before the kill";
    EXPECT_EQ(Dump("saved.json")["score"], 4);

    const json after = DailyAtHome("data", 0);
    EXPECT_EQ(after["played"], true);
    EXPECT_EQ(after["score"], 4);
    EXPECT_EQ(after["streak"], 1);
    EXPECT_FALSE(PlayIsOffered("data", 0));
}

TEST_F(DailyTest, AClearedDailyBoardIsLoggedAndKeptAndLeavesTheSavedChallengeGameAlone) {
    const std::string challengeNormal = "click ModesButton\nwait 0.6\nclick ChallengeButton\nwait 0.6\n"
                                        "click NormalButton\nwait 1\n";
    std::string script = challengeNormal + "pair\npair\npair\ndump challenge.json\nclick HomeButton\nwait 1\n";
    script += kStartDaily;
    for (int i = 0; i < 25; ++i) script += "pair\n";
    script += "wait 1\ndump result.json\nclick DailyResultHomeButton\nwait 1\ndump home.json\n";
    script += challengeNormal + "dump resumed.json\n";
    const test_support::Finished r = Play(script);
    ASSERT_EQ(r.status, 0) << r.err;

    const json result = Dump("result.json");
    EXPECT_EQ(result["state"], "EndLevel");
    EXPECT_EQ(result["popups"], json::array({"DailyResultPopup"}));
    const int score = result["score"].get<int>();
    EXPECT_GT(score, 50) << "the seconds left add to the pairs' points";
    EXPECT_EQ(result["daily"]["score"], score);
    const json home = Dump("home.json");
    EXPECT_EQ(home["scene"], "Home");
    EXPECT_EQ(home["daily"]["score"], score);

    // The saved Challenge game on the Normal board comes back as it was left.
    const json before = Dump("challenge.json"), resumed = Dump("resumed.json");
    EXPECT_EQ(resumed["scene"], "ChallengeModeScene");
    EXPECT_EQ(resumed["saveMode"], 4);
    EXPECT_EQ(resumed["score"], before["score"]);
    EXPECT_EQ(resumed["matrix"], before["matrix"]);

    // analytics.jsonl logs the attempt; its replay is kept under the daily's name.
    bool logged = false;
    std::istringstream lines(ReadText(dir_ / "data" / "analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const json event = json::parse(line);
        if (event["name"] != "daily_challenge") continue;
        EXPECT_FALSE(logged) << "one event per attempt";
        logged = true;
        EXPECT_EQ(event["parameters"], json({{"day", home["daily"]["day"]},
                                             {"score", std::to_string(score)},
                                             {"streak", "1"},
                                             {"result", "cleared"}}));
    }
    EXPECT_TRUE(logged);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir_ / "data" / "replays")) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 17 && name.substr(16) == "-Daily-Normal.tlr") kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 1u);
    // It plays back to the attempt's end: the same board, score and record, on the day it was played.
    const test_support::Finished replay =
        test_support::RunToEnd({TWINLINK_BINARY, "--replay", kept[0].string(), "--headless"}, dir_);
    ASSERT_EQ(replay.status, 0) << replay.err;
    std::ofstream(dir_ / "replayed.json") << replay.out;
    const json replayed = Dump("replayed.json");
    for (const char* key : {"scene", "state", "score", "matrix", "daily"}) EXPECT_EQ(replayed[key], result[key]) << key;
}

}  // namespace
