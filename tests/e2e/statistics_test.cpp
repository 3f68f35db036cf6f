// The statistics through the built game: figures of scripted games in `dump`'s "stats", kept over
// a restart, a kill -9 that loses only the game under way, and the page's reset, which asks first.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Quote(const fs::path& p) {
    std::string out = "'";
    for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

const char* kChallengeNormal =
    "click ModesButton\nwait 0.6\nclick ChallengeButton\nwait 0.6\nclick NormalButton\nwait 1\n";
const char* kLeisureHard = "click ModesButton\nwait 0.6\nclick LeisureButton\nwait 0.6\nclick HardButton\nwait 1\n";

class StatisticsE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::path(::testing::TempDir()) /
               ("twinlink_stats_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // The command line of a headless run of `script` (text) on this test's data folder, offline and
    // without ads, so no retention pop-up covers a level's end.
    std::string Command(const std::string& script, int seed) {
        const fs::path file = dir_ / ("script" + std::to_string(runs_++) + ".txt");
        std::ofstream(file) << script;
        return Quote(TWINLINK_BINARY) + " --headless --script " + Quote(file) + " --seed " + std::to_string(seed) +
               " --data-dir " + Quote(dir_ / "data") + " --ads off --offline";
    }

    void Run(const std::string& script, int seed = 5) {
        const std::string command =
            "cd " + Quote(dir_) + " && " + Command(script, seed) + " 2> " + Quote(dir_ / "err.txt");
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ReadText(dir_ / "err.txt");
    }

    json Dump(const std::string& name) {
        const std::string text = ReadText(dir_ / name);
        EXPECT_TRUE(json::accept(text)) << name << ": " << text;
        return json::accept(text) ? json::parse(text) : json::object();
    }

    fs::path dir_;
    int runs_ = 0;
};

TEST_F(StatisticsE2ETest, AWonRoundALossHintsAndShufflesAreCountedAndKeptOverARestart) {
    // A round of five levels cleared (the board gets stuck once and the game spends a shuffle),
    // a hint and a shuffle on the next round, then the clock runs out.
    std::string script = kChallengeNormal;
    for (int level = 1; level <= 5; ++level) {
        for (int pair = 0; pair < 25; ++pair) script += "pair\n";
        script += "wait 1\nclick NextButton\nwait 1\n";
    }
    script += "dump round.json\nclick RoundCompleteNextButton\nwait 1\nkey h\nwait 0.5\npair\nkey s\nwait 3\n"
              "wait 241\ndump lost.json\nclick LoseHomeButton\nwait 1\ndump home.json\n";
    Run(script);
    const json round = Dump("round.json"), lost = Dump("lost.json"), home = Dump("home.json");
    ASSERT_EQ(round["popups"], json::array({"RoundCompletePanel"}));
    ASSERT_EQ(lost["state"], "EndGame");

    const json atRound = round["stats"]["Challenge/Normal"];
    EXPECT_EQ(atRound["started"], 1);
    EXPECT_EQ(atRound["won"], 1);
    EXPECT_EQ(atRound["lost"], 0);
    EXPECT_EQ(atRound["pairs"], 125);
    EXPECT_EQ(atRound["bestScore"], round["score"]);
    EXPECT_EQ(atRound["shuffles"], 6 - round["shuffeNum"].get<int>());  // the game's, spent on stuck boards
    EXPECT_GT(atRound["bestTime"].get<int>(), 0);
    EXPECT_EQ(atRound["bestTime"], atRound["playSeconds"]);  // the game's only round, from its start

    const json atEnd = home["stats"]["Challenge/Normal"];
    EXPECT_EQ(atEnd["started"], 1);
    EXPECT_EQ(atEnd["won"], 1);
    EXPECT_EQ(atEnd["lost"], 0) << "a won game that ends later is not a lost one";
    EXPECT_EQ(atEnd["pairs"], 126);  // and the hinted pair
    EXPECT_EQ(atEnd["hints"], 1);
    EXPECT_EQ(atEnd["shuffles"], atRound["shuffles"].get<int>() + 1);
    EXPECT_EQ(atEnd["bestScore"], lost["score"]);
    EXPECT_EQ(atEnd["bestTime"], atRound["bestTime"]);  // the second round was not cleared
    EXPECT_GE(atEnd["playSeconds"].get<int>(), atRound["playSeconds"].get<int>() + 240);
    EXPECT_EQ(atEnd["pairsPerMinute"].get<double>(),
              std::round(126 * 60.0 / atEnd["playSeconds"].get<double>() * 100.0) / 100.0);
    // Nothing else moved.
    for (const auto& [name, figures] : home["stats"].items()) {
        if (name == "Challenge/Normal" || name == "daily") continue;
        EXPECT_EQ(figures["started"], 0) << name;
        EXPECT_EQ(figures["pairs"], 0) << name;
    }

    // A new run finds the figures as they were.
    Run("dump again.json\n");
    EXPECT_EQ(Dump("again.json")["stats"], home["stats"]);
}

TEST_F(StatisticsE2ETest, AResumedGameIsNotANewStart) {
    Run(std::string(kLeisureHard) + "pair\npair\nclick HomeButton\nwait 1\n" + kLeisureHard +
        "pair\nclick HomeButton\nwait 1\ndump home.json\n");
    const json figures = Dump("home.json")["stats"]["Leisure/Hard"];
    EXPECT_EQ(figures["started"], 1);
    EXPECT_EQ(figures["pairs"], 3);
    EXPECT_EQ(figures["lost"], 0);
}

TEST_F(StatisticsE2ETest, AKillMidGameLosesOnlyThatGame) {
    // A Challenge game lost by its clock, then a Leisure game under way when the run is killed.
    const std::string script = std::string(kChallengeNormal) + "pair\npair\nkey h\nwait 0.5\npair\nwait 241\n" +
                               "click LoseHomeButton\nwait 1\ndump finished.json\n" + kLeisureHard +
                               "pair\npair\nkey s\nwait 3\npair\ndump playing.json\nwait 3600\n";
    const std::string command =
        "cd " + Quote(dir_) + " && exec " + Command(script, 7) + " > /dev/null 2> " + Quote(dir_ / "err.txt");
    std::vector<std::string> argv = {"/bin/sh", "-c", command};
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, cargv.data(), environ), 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!json::accept(ReadText(dir_ / "playing.json")) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGKILL);
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    const json finished = Dump("finished.json"), playing = Dump("playing.json");
    ASSERT_EQ(playing["stats"]["Leisure/Hard"]["pairs"], 3) << ReadText(dir_ / "err.txt");
    ASSERT_EQ(finished["stats"]["Challenge/Normal"]["lost"], 1);

    Run("dump after.json\n");
    const json after = Dump("after.json")["stats"];
    EXPECT_EQ(after["Challenge/Normal"], finished["stats"]["Challenge/Normal"]) << "the finished game is kept whole";
    EXPECT_EQ(after["Leisure/Hard"], finished["stats"]["Leisure/Hard"]) << "the killed game counts nowhere";
    EXPECT_EQ(after["Leisure/Hard"]["started"], 0);
}

TEST_F(StatisticsE2ETest, TheResetAsksFirstAndKeepsTheFiguresUnlessConfirmed) {
    const std::string open = "click StatisticsButton\nwait 0.8\nclick StatisticsResetButton\nwait 0.8\n";
    Run(std::string(kChallengeNormal) + "pair\npair\nclick HomeButton\nwait 1\n" + open + "dump asking.json\n" +
        "click StatisticsResetNoButton\nwait 0.8\ndump kept.json\n" +                            // no keeps them
        "click StatisticsResetButton\nwait 0.8\nkey back\nwait 0.8\ndump kept_by_back.json\n" +  // so does back
        "click StatisticsResetButton\nwait 0.8\nclick StatisticsResetYesButton\nwait 0.8\ndump reset.json\n" +
        "click StatisticsCloseButton\nwait 0.8\ndump closed.json\n");
    const json asking = Dump("asking.json"), kept = Dump("kept.json"), keptByBack = Dump("kept_by_back.json");
    const json reset = Dump("reset.json"), closed = Dump("closed.json");
    EXPECT_EQ(asking["popups"], json::array({"StatisticsDialog", "StatisticsResetConfirm"}));
    EXPECT_EQ(asking["stats"]["Challenge/Normal"]["pairs"], 2);
    for (const json* d : {&kept, &keptByBack}) {
        EXPECT_EQ((*d)["popups"], json::array({"StatisticsDialog"}));
        EXPECT_EQ((*d)["stats"], asking["stats"]);
    }
    EXPECT_EQ(reset["popups"], json::array({"StatisticsDialog"}));
    EXPECT_EQ(reset["stats"]["daily"], asking["stats"]["daily"]);  // the daily challenge's own record
    for (const auto& [name, figures] : reset["stats"].items()) {
        if (name == "daily") continue;
        for (const char* figure : {"started", "won", "lost", "bestScore", "pairs", "playSeconds", "hints", "shuffles"})
            EXPECT_EQ(figures[figure], 0) << name << " " << figure;
        EXPECT_EQ(figures["bestTime"], nullptr) << name;
        EXPECT_EQ(figures["pairsPerMinute"], nullptr) << name;
    }
    EXPECT_EQ(closed["popups"], json::array());
    // The reset is kept: the saved game it left alone resumes, and adds only what it plays now.
    Run(std::string(kChallengeNormal) + "pair\ndump resumed.json\n");
    const json resumed = Dump("resumed.json");
    EXPECT_EQ(resumed["score"], 6);
    EXPECT_EQ(resumed["stats"]["Challenge/Normal"]["started"], 0);
    EXPECT_EQ(resumed["stats"]["Challenge/Normal"]["pairs"], 1);
}

}  // namespace
