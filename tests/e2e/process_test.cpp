// The game as a process among others: signals from outside, and a store that cannot be written at
// quit. The built `twinlink` runs in the background while the test acts on it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/saved_board.hpp"
#include "game/settings.hpp"
#include "host/prefs.hpp"
#include "support/child_process.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using test_support::Child;
using test_support::ReadText;
using test_support::WaitForFile;

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = test_support::FreshTestFolder("twinlink_process"); }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);
    }

    // The game on play_then_idle.txt in `cwd`, its data in `cwd`/data; without ads, so that no
    // ad or gift offer comes over the home screen.
    static Child StartIdleGame(const fs::path& cwd) {
        fs::create_directories(cwd);
        return Child({TWINLINK_BINARY, "--headless", "--script",
                      (fs::path(TWINLINK_E2E_SCRIPTS) / "play_then_idle.txt").string(), "--seed", "7", "--data-dir",
                      (cwd / "data").string(), "--ads", "off"},
                     cwd, cwd / "stderr.txt");
    }

    fs::path dir_;
};

// The saved game of the data folder `data` in save area `saveMode`: {hasSave, score}.
std::pair<int, int> SavedGame(const fs::path& data, int saveMode) {
    EXPECT_TRUE(host::Prefs::OpenStore(data));
    Settings::SetSaveMode(saveMode);
    const std::pair<int, int> saved{Settings::HasSave(), Settings::Score()};
    host::Prefs::SetStore(nullptr);
    Settings::SetSaveMode(0);
    return saved;
}

TEST_F(ProcessTest, AQuitSignalQuitsAsTheAppDoesSavingTheGameWithExitStatusZero) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1}) {
        SCOPED_TRACE(strsignal(sig));
        const fs::path cwd = dir_ / std::to_string(sig);
        Child game = StartIdleGame(cwd);
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(WaitForFile(cwd / "played.json", game, 60)) << ReadText(cwd / "stderr.txt");
        if (sig == SIGTERM) {
            // A closed pipe is reported by the write that meets it; the signal alone ends nothing.
            game.Signal(SIGPIPE);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_TRUE(game.Running()) << "SIGPIPE ended the game";
        }
        game.Signal(sig);
        const std::string err = [&] {
            const int status = game.Wait(60);
            std::string text = ReadText(cwd / "stderr.txt");
            EXPECT_EQ(status, 0) << text;
            return text;
        }();
        EXPECT_EQ(err.find("play_then_idle.txt:"), std::string::npos) << err;  // nothing blames a line
        const json played = json::parse(ReadText(cwd / "played.json"));
        ASSERT_EQ(played["score"], 6);
        EXPECT_EQ(SavedGame(cwd / "data", played["saveMode"].get<int>()), std::make_pair(1, 6));
    }
}

// The crash notice tells of the report the last crash wrote: a report-like file placed in the folder
// under a later name is not announced as a crash, nor does it hide the real one that follows it.
TEST_F(ProcessTest, TheNextStartAnnouncesTheReportOfTheLastCrashOnceAndNoPlacedFile) {
    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    std::ofstream(data / "crash-20991231T000000Z.txt") << "placed here, no crash wrote it";
    const std::string notice = "the game stopped unexpectedly last time";
    Child game = StartIdleGame(dir_);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(WaitForFile(dir_ / "played.json", game, 60)) << ReadText(dir_ / "stderr.txt");
    game.Signal(SIGSEGV);
    EXPECT_NE(game.Wait(60), 0);
    const std::string crashed = ReadText(dir_ / "stderr.txt");
    EXPECT_EQ(crashed.find(notice), std::string::npos) << crashed;
    const std::string saved = "a crash report was saved to ";
    const std::size_t at = crashed.find(saved);
    ASSERT_NE(at, std::string::npos) << crashed;
    const std::string report = crashed.substr(at + saved.size(), crashed.find('\n', at) - at - saved.size());
    ASSERT_TRUE(fs::exists(report)) << report;
    // The report names the copy of the run's replay it keeps beside itself.
    const std::string text = ReadText(report);
    const std::size_t line = text.find("\nReplay: ");
    ASSERT_NE(line, std::string::npos) << text;
    const fs::path replay = text.substr(line + 9, text.find('\n', line + 1) - line - 9);
    EXPECT_EQ(replay, fs::path(report).replace_extension(".tlr"));

    for (int start = 0; start < 2; ++start) {
        const fs::path cwd = dir_ / ("after" + std::to_string(start));
        fs::create_directories(cwd);
        Child next({TWINLINK_BINARY, "--headless", "--script",
                    (fs::path(TWINLINK_E2E_SCRIPTS) / "dump_and_quit.txt").string(), "--data-dir", data.string(),
                    "--ads", "off"},
                   cwd, cwd / "stderr.txt");
        EXPECT_EQ(next.Wait(60), 0);
        const std::string err = ReadText(cwd / "stderr.txt");
        if (start == 0)
            EXPECT_NE(err.find("twinlink: " + notice + "; a crash report was saved to " + report + "\n"),
                      std::string::npos)
                << err;
        else
            EXPECT_EQ(err.find(notice), std::string::npos) << "announced twice: " << err;
    }
    // The two starts since moved the run's own replay on (current.tlr, then previous.tlr, then
    // gone); the crash's copy is still there and plays the run again, to the crash.
    const test_support::Finished played =
        test_support::RunToEnd({TWINLINK_BINARY, "--replay", replay.string(), "--headless"}, dir_);
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.err.find("the replay has no end line"), std::string::npos) << played.err;
    ASSERT_TRUE(json::accept(played.out)) << played.out;
    EXPECT_EQ(json::parse(played.out)["score"], json::parse(ReadText(dir_ / "played.json"))["score"]);
}

// A start that fails at once (no display for the window) ends at once too, whatever the sound
// synthesis that began before the window did meanwhile: an exit during the music's making once
// hung for good (SIGTERM too), one start in ten to a hundred, so the start is made many times.
TEST_F(ProcessTest, AStartWithNoDisplayEndsAtOnceWithExitStatusOne) {
    for (int run = 0; run < 60; ++run) {
        Child game({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", TWINLINK_BINARY,
                    "--data-dir", (dir_ / "data").string()},
                   dir_, dir_ / "stderr.txt");
        ASSERT_TRUE(game.started());
        const int status = game.Wait(30);
        ASSERT_EQ(status, 1) << "start " << run << (status == -1000 ? ": still running after 30 s" : "") << "\n"
                             << ReadText(dir_ / "stderr.txt");
    }
    EXPECT_NE(ReadText(dir_ / "stderr.txt").find("x11 not available"), std::string::npos);
}

TEST_F(ProcessTest, AStoreThatCannotBeWrittenAtQuitIsReportedAndTheExitStatusIsNotZero) {
    Child game = StartIdleGame(dir_);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(WaitForFile(dir_ / "played.json", game, 60)) << ReadText(dir_ / "stderr.txt");
    // Another writer holds the store for the rest of the run: the save at quit cannot go through.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "data" / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    game.Signal(SIGTERM);
    const int status = game.Wait(60);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string err = ReadText(dir_ / "stderr.txt");
    EXPECT_NE(status, 0) << err;
    EXPECT_NE(status, -1000) << "still running";
    EXPECT_NE(err.find("the session's progress was not saved"), std::string::npos) << err;
}

// One game per data folder: a second game on a folder in use says so and exits with 1 before it touches
// anything; once the first is gone, even by SIGKILL, the folder is free again.
TEST_F(ProcessTest, ASecondGameOnAFolderInUseRefusesToStartUntilTheFirstIsGone) {
    Child first = StartIdleGame(dir_);
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(WaitForFile(dir_ / "played.json", first, 60)) << ReadText(dir_ / "stderr.txt");
    const fs::path data = dir_ / "data";
    auto startSecond = [&](const fs::path& cwd) {
        fs::create_directories(cwd);
        return Child({TWINLINK_BINARY, "--headless", "--script",
                      (fs::path(TWINLINK_E2E_SCRIPTS) / "dump_and_quit.txt").string(), "--data-dir", data.string()},
                     cwd, cwd / "stderr.txt");
    };
    Child second = startSecond(dir_ / "second");
    EXPECT_EQ(second.Wait(60), 1);
    const std::string err = ReadText(dir_ / "second" / "stderr.txt");
    EXPECT_NE(err.find("twinlink: Another Twinlink (process "), std::string::npos) << err;
    EXPECT_NE(err.find(" is already running with the data folder " + data.string() + ". Close it first"),
              std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(dir_ / "second" / "home.json"));
    EXPECT_TRUE(first.Running());

    first.Signal(SIGKILL);
    EXPECT_EQ(first.Wait(60), -SIGKILL);
    Child third = startSecond(dir_ / "third");
    EXPECT_EQ(third.Wait(60), 0) << ReadText(dir_ / "third" / "stderr.txt");
    EXPECT_TRUE(fs::exists(dir_ / "third" / "home.json"));
}

// The store of `data` after a kill: SQLite finds it intact, nothing was moved aside, and every
// save area that holds a game holds a board the game can play. Returns the number of saved games.
int ExpectIntactStore(const fs::path& data) {
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("prefs", 0) == 0) {
            EXPECT_TRUE(name == "prefs.sqlite3" || name == "prefs.sqlite3-wal" || name == "prefs.sqlite3-shm")
                << "moved aside: " << name;
        }
    }
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open((data / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    std::string verdict;
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "";
            return 0;
        },
        &verdict, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(verdict, "ok");

    EXPECT_TRUE(host::Prefs::OpenStore(data));
    int saved = 0;
    for (int area = 0; area < 8; ++area) {
        Settings::SetSaveMode(area);
        if (Settings::HasSave() != 1) continue;
        ++saved;
        const bool hard = Settings::DifficultLevel() == 1;
        std::string why;
        EXPECT_TRUE(RestoreSavedBoard(Settings::Matrix(), hard ? 12 : 7, hard ? 10 : 12, &why))
            << "save area " << area << ": " << why;
    }
    host::Prefs::SetStore(nullptr);
    Settings::SetSaveMode(0);
    return saved;
}

TEST_F(ProcessTest, KillNineAtRandomMomentsLeavesTheStoreIntactAndEverySavedBoardPlayable) {
    // Random moments, from a seed the failure message names.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill moments of seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const fs::path data = dir_ / "data";
    // Without ads, so that no ad or gift offer comes over the home screen.
    const std::vector<std::string> headless = {
        TWINLINK_BINARY, "--data-dir", data.string(),
        "--headless",    "--script",   (fs::path(TWINLINK_E2E_SCRIPTS) / "busy_play.txt").string(),
        "--ads",         "off"};
    // One whole run first: it saves games to start from, and its length (which differs much
    // between builds) bounds the moments of the kills.
    const auto start = std::chrono::steady_clock::now();
    {
        Child whole(headless, dir_, dir_ / "stderr.txt");
        ASSERT_EQ(whole.Wait(120), 0) << ReadText(dir_ / "stderr.txt");
    }
    const double length = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int saved = ExpectIntactStore(data);
    ASSERT_GT(saved, 0) << "the whole run saved no game";
    for (int run = 0; run < 8; ++run) {
        // The windowed game (SDL's window-less dummy driver) and headless play that saves often,
        // in turn, on one data folder: each run starts from what the kill before left.
        const bool windowed = run % 2 == 1;
        const double after = std::uniform_real_distribution<double>(0.05, windowed ? 1.5 : length)(random);
        SCOPED_TRACE((windowed ? "windowed run " : "headless run ") + std::to_string(run) + ", killed after " +
                     std::to_string(after) + " s");
        const std::vector<std::string> args =
            windowed ? std::vector<std::string>{TWINLINK_BINARY, "--data-dir", data.string()} : headless;
        Child game(args, dir_, dir_ / "stderr.txt", {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        ASSERT_TRUE(game.started());
        std::this_thread::sleep_for(std::chrono::duration<double>(after));
        game.Signal(SIGKILL);
        const int status = game.Wait(30);
        const std::string err = ReadText(dir_ / "stderr.txt");
        // Killed, or finished first (the game resumed from the last run may leave a `pair` of the
        // script nothing to do).
        EXPECT_TRUE(status == -SIGKILL || status == 0 || status == 2) << status << "\n" << err;
        if (status == 2) {
            EXPECT_NE(err.find("busy_play.txt:"), std::string::npos) << err;
        }
        saved = ExpectIntactStore(data);
        EXPECT_GT(saved, 0) << "the saved games are gone";
    }
}

// The game with the simulated ad network filling every request, on `script` in this test's folder
// (data in <folder>/data), with `extra` options.
Child StartAdsGame(const fs::path& dir, const std::string& script, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {
        TWINLINK_BINARY, "--headless", "--script",   (fs::path(TWINLINK_E2E_SCRIPTS) / script).string(),
        "--seed",        "7",          "--data-dir", (dir / "data").string(),
        "--ads",         "fill"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Child(args, dir, dir / "stderr.txt");
}

// Waits for the dump `name` of `game`, then kills it with SIGKILL at once: nothing it still had
// in memory only reaches the store.
json DumpThenKill(Child& game, const fs::path& dir, const std::string& name) {
    const bool dumped = WaitForFile(dir / name, game, 120);
    game.Signal(SIGKILL);
    EXPECT_EQ(game.Wait(30), -SIGKILL) << ReadText(dir / "stderr.txt");
    EXPECT_TRUE(dumped) << name << "\n" << ReadText(dir / "stderr.txt");
    return dumped ? json::parse(ReadText(dir / name)) : json::object();
}

// A gift claimed just before a kill -9 is never offered again: its moment reached the store
// before the claim was shown.
TEST_F(ProcessTest, AGiftClaimedJustBeforeAKillIsNotOfferedAgain) {
    // The first start: the welcome gift, then (a day on) the daily gift claimed, then killed.
    {
        Child game = StartAdsGame(dir_, "rewards_claim_daily_then_idle.txt");
        ASSERT_TRUE(game.started());
        const json claimed = DumpThenKill(game, dir_, "claimed.json");
        EXPECT_EQ(claimed["toast"], "1000 coins added successfully");
    }
    // The next start, still a day on: the daily gift is not due again; the day away earns the
    // offline coins, claimed, and killed again.
    {
        Child game = StartAdsGame(dir_, "rewards_claim_offline_then_idle.txt", {"--clock-offset", "25"});
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(WaitForFile(dir_ / "offer.json", game, 120)) << ReadText(dir_ / "stderr.txt");
        EXPECT_EQ(json::parse(ReadText(dir_ / "offer.json"))["dialogs"], json::array({"OfflineEarningsPage"}))
            << "the daily gift claimed before the kill is not offered again";
        const json claimed = DumpThenKill(game, dir_, "claimed.json");
        EXPECT_EQ(claimed["toast"], "1000 coins added successfully");
    }
    // And once more: neither gift is due.
    {
        Child game = StartAdsGame(dir_, "rewards_nothing_due.txt", {"--clock-offset", "25"});
        ASSERT_TRUE(game.started());
        EXPECT_EQ(game.Wait(120), 0) << ReadText(dir_ / "stderr.txt");
        EXPECT_EQ(json::parse(ReadText(dir_ / "home.json"))["dialogs"], json::array())
            << "the offline earnings claimed before the kill are not offered again";
    }
}

// A theme unlocked by a watched video stays unlocked when the game is killed right after.
TEST_F(ProcessTest, AThemeUnlockedByAVideoSurvivesAKillRightAfter) {
    {
        Child game = StartAdsGame(dir_, "rewards_theme_unlock_then_idle.txt");
        ASSERT_TRUE(game.started());
        DumpThenKill(game, dir_, "unlocked.json");
    }
    // Its select button is there only for an unlocked theme.
    Child game = StartAdsGame(dir_, "theme_choose_unlocked.txt", {"--ads", "off"});
    ASSERT_TRUE(game.started());
    ASSERT_EQ(game.Wait(120), 0) << ReadText(dir_ / "stderr.txt");
    EXPECT_EQ(json::parse(ReadText(dir_ / "chosen.json"))["theme"], "Animals");
}

}  // namespace
