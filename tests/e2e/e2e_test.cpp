// End-to-end runs of the real game: the built `twinlink --headless --script ...` plays each
// script under tests/e2e/scripts in a fresh folder, and the test checks the JSON its `dump`
// commands wrote.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/base_util.hpp"
#include "board/board_matrix.hpp"
#include "board/core_game.hpp"
#include "board/random_source.hpp"
#include "game/settings.hpp"
#include "host/prefs.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What one run of the game leaves for the checks besides its dumps. The status stays -1 unless the
// shell that ran the game exited by itself, so -1 cannot be mistaken for an exit code, which lies
// between 0 and 255.
struct RunResult {
    int status = -1;
    std::string err;
};

// Each Run is a separate process of the built game, so a test sees only the exit status, stderr
// and the files written. What one run hands to the next is the data folder under dir_: a test that
// wants a resumed game leaves it alone, a test that wants a new game removes it between runs.
class E2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One folder per test and process: runs of the suite side by side must not share files.
        dir_ = fs::path(::testing::TempDir()) /
               ("twinlink_e2e_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // TearDown keeps the folder of a failed test, and process ids come round again. An old
        // dump found here could pass for one the present run never wrote.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }

    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir_);  // a failed test's folder stays for a look
    }

    // Makes a path one word for the shell. Inside single quotes the shell expands nothing, so only
    // the quote itself needs care: it closes the string, adds an escaped quote and opens the
    // string again. The name it's becomes 'it'\''s'.
    static std::string Quote(const fs::path& p) {
        std::string out = "'";
        for (char c : p.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return out + "'";
    }

    // Runs the game on `script` (under tests/e2e/scripts unless absolute) in this test's folder
    // (data in <folder>/data).
    RunResult Run(const std::string& script, std::uint64_t seed = 11, const fs::path& where = {},
                  const std::string& prefix = {}) {
        // `where` moves only the working folder, and with it stderr.txt and the dumps a script
        // names by relative path. The data folder stays <dir_>/data, so two runs with different
        // `where` still share the saved game while their dumps do not overwrite each other.
        const fs::path cwd = where.empty() ? dir_ : where;
        fs::create_directories(cwd);
        const fs::path err = cwd / "stderr.txt";
        // Joining paths with / drops the left side when the right one is absolute, which is how
        // scripts written into dir_ run through the same line. `prefix`, adsMode_ and
        // extraOptions_ go in unquoted on purpose: the prefix may be a wrapper command or a whole
        // statement ending in a semicolon, and the other two may carry several options. A path
        // inside them must therefore be quoted by the caller.
        const std::string command = "cd " + Quote(cwd) + " && " + prefix + Quote(TWINLINK_BINARY) +
                                    " --headless --script " + Quote(fs::path(TWINLINK_E2E_SCRIPTS) / script) +
                                    " --seed " + std::to_string(seed) + " --data-dir " + Quote(dir_ / "data") +
                                    " --ads " + adsMode_ + extraOptions_ + " 2> " + Quote(err);
        // This blocks until the game has ended, so every dump is complete when Run returns. A test
        // that has to act while the game is still up needs its own command, as the kill test
        // further down has.
        const int raw = std::system(command.c_str());
        RunResult result;
        // The value from system() is a wait status, not an exit code: an exit with 2 has to be
        // unpacked before it equals 2.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(err);
        std::stringstream text;
        text << in.rdbuf();
        result.err = text.str();
        return result;
    }

    // A dump that is not there fails the test by name and gives an empty object, where parsing the
    // unopened stream would throw and hide which file was missing. A file that exists but holds
    // broken JSON still throws.
    json Dump(const std::string& name, const fs::path& where = {}) const {
        std::ifstream in((where.empty() ? dir_ : where) / name);
        EXPECT_TRUE(in.good()) << "no dump " << name;
        if (!in) return json::object();
        return json::parse(in);
    }

    // The check is not fatal, so a run that went wrong is followed by the failures of its dumps.
    // The game's own stderr is printed with it, which usually names the script line that stopped
    // the run.
    static void ExpectRan(const RunResult& r) { EXPECT_EQ(r.status, 0) << r.err; }

    fs::path dir_;
    // The game-flow scripts run without ads (an interstitial at a level's end would cover the
    // controls they press); the ads' own end-to-end tests choose their mode.
    std::string adsMode_ = "off";
    std::string extraOptions_;  // more options for every run, each with a space before it
};

// The matrix holds exactly `tiles` non-empty cells, each face from 1 to 18.
void ExpectBoardOf(json dump, int rows, int cols, int tiles) {
    // A fatal check leaves only this helper, not the test that called it. It guards the loops
    // below from reporting every cell of a board with the wrong shape.
    ASSERT_EQ(dump["matrix"].size(), static_cast<std::size_t>(rows));
    int count = 0;
    for (const auto& row : dump["matrix"]) {
        ASSERT_EQ(row.size(), static_cast<std::size_t>(cols));
        for (int v : row) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 18);
            count += v > 0;
        }
    }
    // The counts passed for a full board are its cells without the outer ring: 7 x 12 gives 5 * 10
    // = 50 tiles and 12 x 10 gives 10 * 8 = 80. A cleared board is checked with 0.
    EXPECT_EQ(count, tiles);
}

// Holds for the first game on an empty data folder, where the best score can only be this game's
// own. A pair is worth 2 points, so 25 pairs end the Normal level with 50 and 40 pairs the Hard
// one with 80. The next level has to start with the same number of pairs and the score carried
// over.
void ExpectLevelClearedAndNext(json start, json cleared, json next, int pairs) {
    EXPECT_EQ(start["state"], "EnterLevel");
    EXPECT_EQ(start["level"], 1);
    EXPECT_EQ(start["pairNum"], pairs);
    EXPECT_EQ(cleared["state"], "EndLevel");
    EXPECT_EQ(cleared["pairNum"], 0);
    EXPECT_EQ(cleared["score"], 2 * pairs);
    EXPECT_EQ(cleared["bestscore"], 2 * pairs);
    EXPECT_EQ(next["state"], "EnterLevel");
    EXPECT_EQ(next["level"], 2);
    EXPECT_EQ(next["pairNum"], pairs);
    EXPECT_EQ(next["score"], 2 * pairs);
    EXPECT_EQ(next["searchNum"], start["searchNum"].get<int>() + 1);  // a free hint with each new level
    EXPECT_EQ(next["popups"], json::array());
}

TEST_F(E2ETest, ANormalTimeLevelIsClearedWithPairsAndMovedOnWithNext) {
    ExpectRan(Run("time_normal_level.txt"));
    json start = Dump("start.json"), cleared = Dump("cleared.json"), next = Dump("next.json");
    EXPECT_EQ(start["scene"], "TimeModeScene");
    EXPECT_EQ(start["difficulty"], "Normal");
    EXPECT_EQ(start["saveMode"], 0);
    ExpectBoardOf(start, 7, 12, 50);
    ExpectBoardOf(cleared, 7, 12, 0);
    ExpectBoardOf(next, 7, 12, 50);
    ExpectLevelClearedAndNext(start, cleared, next, 25);
}

// Keys for a whole Normal level: the board of `start` cleared pair by pair (each found as the
// game would, on the board as it stands; level 1 moves no tile), the cursor walked to each tile
// from the middle of the board where the first arrow shows it. Empty when the board would get
// stuck on the way (a reshuffle would make the rest unknown).
std::string KeysForLevel(const json& start) {
    const int rows = static_cast<int>(start["matrix"].size()), cols = static_cast<int>(start["matrix"][0].size());
    // A private copy of the board that is played along with the keys. Its state after each pair
    // must match the game's, because every later pair is searched on it.
    BoardMatrix board(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) board(r, c) = start["matrix"][r][c].get<int>();
    std::ostringstream keys;
    keys << "key up\n";  // shows the cursor
    // Where the cursor appears, counted with whole-number division: row 3, column 5 on the 7 x 12
    // board. The first arrow key only shows the cursor and does not move it, so no step is counted
    // for it.
    Cell at((rows - 1) / 2, (cols - 1) / 2);
    // Walks the rows first and then the columns, and leaves `at` on the tile reached, so that the
    // next walk starts there. Row numbers grow upwards, hence the up key for a larger row. From
    // (3,5) to (1,7) it writes two downs, two rights and, as column 7 is odd, enter.
    auto walk = [&](Cell to) {
        for (; at.row < to.row; ++at.row) keys << "key up\n";
        for (; at.row > to.row; --at.row) keys << "key down\n";
        for (; at.col < to.col; ++at.col) keys << "key right\n";
        for (; at.col > to.col; --at.col) keys << "key left\n";
        // Both keys select a tile. Choosing by odd or even column brings enter and space into use
        // during one level.
        keys << (to.col % 2 ? "key enter\n" : "key space\n");
    };
    // One turn for each pair of a full board: 5 * 10 / 2 = 25 on the Normal one.
    for (int left = (rows - 2) * (cols - 2) / 2; left > 0; --left) {
        const auto pair = CoreGame::GetAvailablePair(board);
        // No pair is left to connect although tiles remain. The empty string tells the caller to
        // try another seed.
        if (pair.empty()) return "";
        // The search gives its two tiles as cell ids, which only turn back into the right row and
        // column with this board's own column count.
        const Cell a = BaseUtil::GetCellById(pair.begin()->first, 0, cols);
        const Cell b = BaseUtil::GetCellById(pair.begin()->second, 0, cols);
        walk(a);
        walk(b);
        keys << "wait 0.5\n";
        // Both tiles are gone for the next search. Left in place, they could be found again or
        // block a path that is free in the game.
        board(a.row, a.col) = board(b.row, b.col) = 0;
    }
    return keys.str();
}

// Works in two passes. A short run only shows the board a seed deals, the keys for the whole level
// are worked out from that dump, and a second run with the same seed plays them. This relies on a
// seed dealing the same board each time.
TEST_F(E2ETest, AWholeLevelIsPlayedWithTheKeyboardAlone) {
    const std::string opening = "key tab\nkey enter\nwait 1.5\ndump start.json\n";
    // The home screen's first control in reading order is DynamicButton (Time mode, Normal board).
    std::string keys;
    std::uint64_t seed = 11;
    // The step to the next seed is also taken after the turn that found the keys, so the seed they
    // belong to is one less than the value left here. Keys found with 11 leave 12 behind, and the
    // long run below asks for 12 - 1. At most the five seeds 11 to 15 are tried.
    for (; seed < 16 && keys.empty(); ++seed) {
        std::ofstream(dir_ / "start.txt") << opening;
        ExpectRan(Run((dir_ / "start.txt").string(), seed));
        const json start = Dump("start.json");
        ASSERT_EQ(start["scene"], "TimeModeScene");
        ASSERT_EQ(start["difficulty"], "Normal");
        // `faces`: what each tile shows, the first theme's sprite of the cell's face.
        ASSERT_EQ(start["faces"].size(), 7u);
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 12; ++c) {
                const int face = start["matrix"][r][c];
                const json shown = start["faces"][r][c];
                EXPECT_EQ(shown, face > 0 ? json("tiles/fruit/" + std::to_string(face)) : json(nullptr))
                    << r << "," << c;
            }
        // Reaching the board by keyboard is not enough to show the cursor: it waits for the first
        // arrow key, which is why the key list begins with one.
        EXPECT_EQ(start["cursor"], nullptr);
        keys = KeysForLevel(start);
        // The run has left a saved game. With it in place the next run would resume that board
        // instead of dealing the one of its seed, and the keys would not fit.
        fs::remove_all(dir_ / "data");
    }
    ASSERT_FALSE(keys.empty()) << "every seed tried gets stuck on the way; try others";
    // The opening must be the same as in the first pass, so that the board dealt is the one the
    // keys were made for. The enter after the cleared dump moves on to level 2 without a click.
    std::ofstream(dir_ / "level.txt") << opening << keys
                                      << "wait 1\ndump cleared.json\nkey enter\nwait 1\ndump next.json\n";
    ExpectRan(Run((dir_ / "level.txt").string(), seed - 1));
    const json start = Dump("start.json"), cleared = Dump("cleared.json"), next = Dump("next.json");
    ExpectBoardOf(cleared, 7, 12, 0);
    EXPECT_TRUE(cleared["cursor"].is_array());
    ExpectLevelClearedAndNext(start, cleared, next, 25);
}

TEST_F(E2ETest, ARoundOfFiveLevelsEndsWithTheRoundCompletePanelThenLevelOneAgain) {
    std::ostringstream script;
    // Offline: no rate pop-up at levels 2 and 5.
    script << "network off\nclick DynamicButton\nwait 1\n";
    // Each level is cleared by 25 pair commands and left with Next. After the fifth, the same
    // press brings up the round's panel, so the dump that follows still shows level 5 in its ended
    // state.
    for (int level = 1; level <= 5; ++level) {
        for (int i = 0; i < 25; ++i) script << "pair\n";
        script << "wait 1\nclick NextButton\nwait 0.6\n";
    }
    script << "dump round.json\nscreenshot round.png\nclick RoundCompleteNextButton\nwait 1\ndump after.json\n";
    std::ofstream(dir_ / "round.txt") << script.str();
    ExpectRan(Run((dir_ / "round.txt").string()));
    const json round = Dump("round.json"), after = Dump("after.json");
    EXPECT_EQ(round["state"], "EndLevel");
    EXPECT_EQ(round["level"], 5);
    EXPECT_EQ(round["popups"], json::array({"RoundCompletePanel"}));
    EXPECT_EQ(after["popups"], json::array());
    EXPECT_EQ(after["state"], "EnterLevel");
    EXPECT_EQ(after["level"], 1);
    EXPECT_EQ(after["pairNum"], 25);
    // Only the level number starts again after a round; the score runs on.
    EXPECT_EQ(after["score"], round["score"]);
}

TEST_F(E2ETest, PauseFromTheKeyboardHidesTheBoardFocusesContinueAndTheBackKeyHoldsThePause) {
    std::ofstream(dir_ / "keys.txt") << "click ModesButton\nwait 0.6\nclick ChallengeButton\nwait 0.6\n"
                                        "click HardButton\nwait 1.5\ndump playing.json\n"
                                        "key p\ndump paused.json\nkey enter\nwait 0.6\ndump resumed.json\n"
                                        "key back\nwait 0.6\ndump back.json\nkey back\nwait 0.6\ndump back2.json\n"
                                        "key enter\nwait 0.6\ndump resumed2.json\n"
                                        "click PauseButton\nwait 0.6\ndump popup.json\nclick RestartButton\nwait 0.6\n"
                                        "dump question.json\n";
    ExpectRan(Run((dir_ / "keys.txt").string()));
    // One row for each dump in the order of the script, with the pause expected there. The board's
    // hiding is checked against the same flag, since the tiles must not be studied while the clock
    // stands. back2.json is the second press of the back key, which must not end the pause the
    // first one began.
    const struct {
        const char* dump;
        bool paused;
    } steps[] = {{"playing.json", false}, {"paused.json", true},    {"resumed.json", false}, {"back.json", true},
                 {"back2.json", true},    {"resumed2.json", false}, {"popup.json", true},    {"question.json", true}};
    for (const auto& step : steps) {
        const json d = Dump(step.dump);
        EXPECT_EQ(d["isPause"], step.paused) << step.dump;
        EXPECT_EQ(d["boardHidden"], step.paused) << step.dump;
    }
    // The question is opened over the pause pop-up and does not replace it, so both are listed,
    // the lower one first.
    EXPECT_EQ(Dump("question.json")["popups"], json::array({"PausePopup", "YesNoPopup"}));
}

TEST_F(E2ETest, AHardTimeLevelIsClearedWithPairsAndMovedOnWithNext) {
    ExpectRan(Run("time_hard_level.txt"));
    json start = Dump("start.json"), cleared = Dump("cleared.json"), next = Dump("next.json");
    EXPECT_EQ(start["difficulty"], "Hard");
    EXPECT_EQ(start["saveMode"], 1);
    ExpectBoardOf(start, 12, 10, 80);
    ExpectBoardOf(cleared, 12, 10, 0);
    ExpectLevelClearedAndNext(start, cleared, next, 40);
}

TEST_F(E2ETest, LeavingWithHomeAndComingBackWithDynamicKeepsBoardAndScore) {
    // The script plays five pairs before it leaves, which makes 5 * 2 = 10 points. The board that
    // comes back is thus already partly cleared and cannot be a newly dealt one.
    ExpectRan(Run("leave_and_resume.txt"));
    json before = Dump("before.json"), home = Dump("home.json"), after = Dump("after.json");
    EXPECT_EQ(before["score"], 10);
    EXPECT_EQ(home["scene"], "Home");
    EXPECT_EQ(home["hasSave"], true);
    EXPECT_EQ(after["scene"], "TimeModeScene");
    EXPECT_EQ(after["state"], "EnterLevel");
    for (const char* key : {"matrix", "score", "level", "pairNum", "searchNum", "shuffeNum", "timeNum"})
        EXPECT_EQ(after[key], before[key]) << key;

    // The program quit at the end (saving); a second run on the same folder resumes the game.
    const fs::path second = dir_ / "second";
    // The seed is 99 here and 11 in the first run, so an equal board can only come from the save.
    // The working folder differs, but the data folder is the same one.
    ExpectRan(Run("resume_after_restart.txt", 99, second));
    EXPECT_EQ(Dump("home.json", second)["hasSave"], true);
    json resumed = Dump("resumed.json", second);
    for (const char* key : {"matrix", "score", "level", "pairNum"}) EXPECT_EQ(resumed[key], before[key]) << key;
}

TEST_F(E2ETest, AChallengeGameIsLostByItsClockAndShowsTheLosePopup) {
    ExpectRan(Run("challenge_lost_by_clock.txt"));
    json start = Dump("start.json"), halfway = Dump("halfway.json"), lost = Dump("lost.json");
    EXPECT_EQ(start["scene"], "ChallengeModeScene");
    EXPECT_EQ(start["saveMode"], 4);
    EXPECT_GT(start["remainTime"].get<double>(), 235.0);
    // The two dumps lie two minutes of game time apart. The half second allowed covers the frames
    // that the script's other commands take.
    EXPECT_NEAR(halfway["remainTime"].get<double>(), start["remainTime"].get<double>() - 120.0, 0.5);
    EXPECT_EQ(lost["state"], "EndGame");
    // The clock is taken down frame by frame, so it may end a little under zero; an exact 0 would
    // be too strict.
    EXPECT_LE(lost["remainTime"].get<double>(), 0.0);
    EXPECT_EQ(lost["popups"], json::array({"LosePopup"}));
    EXPECT_EQ(lost["hasSave"], false);  // a lost game is not resumed
    EXPECT_EQ(Dump("home.json")["scene"], "Home");
}

// Makes cells `a` and `b` show the same face by swapping `b` with another cell of a's face,
// leaving the cells in `keep` alone. The matrix holds folded faces (1 to 18).
void MakePair(BoardMatrix& board, Cell a, Cell b, const std::vector<Cell>& keep) {
    // Only inner cells are searched, as the outer ring holds no tiles. With face 5 on `a`, face 9
    // on `b` and another 5 at (2,4), the swap puts 5 on `b` and 9 at (2,4). Because tiles are
    // swapped and none is overwritten, each face keeps its number of tiles and the board can still
    // be cleared in pairs.
    for (int r = 1; r < board.rows() - 1; ++r)
        for (int c = 1; c < board.cols() - 1; ++c) {
            const Cell x(r, c);
            auto same = [x](Cell o) { return o.row == x.row && o.col == x.col; };
            // Taking `a` itself would move its face away from it, and taking a cell of `keep`
            // would break a pair made earlier.
            if (same(a) || same(b) || std::any_of(keep.begin(), keep.end(), same)) continue;
            if (board(r, c) != board(a.row, a.col)) continue;
            std::swap(board(r, c), board(b.row, b.col));
            return;
        }
    // Reached when each other tile of that face is in `keep` or there is none. The board is left
    // unchanged and the test is marked as failed.
    ADD_FAILURE() << "no second tile of the face of " << a.ToString();
}

// Saves a Survival game (level 1, the clock at 400 s) on the board of `difficulty` into save
// area 6 (Normal) or 7 (Hard) of the test's data folder; `arrange` may change the board first.
void SaveSurvivalGame(const fs::path& data, int difficulty, int score,
                      const std::function<void(BoardMatrix&)>& arrange = {}) {
    // Writes the save from the test's own process through the game's settings code, so the keys
    // and their form are the ones the game reads. It has to run before the game starts on this
    // folder.
    fs::create_directories(data);
    ASSERT_TRUE(host::Prefs::OpenStore(data));
    // The save area has to be chosen before the values are set: those below are meant for area 6
    // or 7, not for the one in use before.
    Settings::SetSaveMode(6 + difficulty);
    SeededRandom random(5);
    BoardMatrix board =
        difficulty == 0 ? CoreGame::CreateMatrix(7, 12, random) : CoreGame::CreateMatrix(12, 10, random);
    // Brings the faces into the range 1 to 18 that a saved board holds: 18 stays, 19 becomes 1, 20
    // becomes 2. Empty cells keep their 0.
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.cols(); ++c)
            if (board(r, c) > 18) board(r, c) -= 18;
    // Comes after the folding because MakePair compares cell values. Before it, two tiles showing
    // the same face could hold different numbers.
    if (arrange) arrange(board);
    Settings::SetMatrix(board.values());
    Settings::SetGameMode(3);
    Settings::SetDifficultLevel(difficulty);
    Settings::SetLevel(1);
    Settings::SetScore(score);
    Settings::SetRemainTime(400);
    Settings::SetSearchNum(1);
    Settings::SetShuffeNum(1);
    // Must agree with the board just saved: 50 tiles make 25 pairs on the Normal board, 80 tiles
    // make 40 on the Hard one.
    Settings::SetPairNum(difficulty == 0 ? 25 : 40);
    Settings::SetHasSave(1);
    // The values have to be on disk before the store is let go in the next line, as another
    // process reads them.
    ASSERT_TRUE(host::Prefs::Save());
    host::Prefs::SetStore(nullptr);
    // The settings are shared by the whole test process. Area 0 is put back so that nothing later
    // in it works on the Survival area by accident.
    Settings::SetSaveMode(0);
}

TEST_F(E2ETest, SurvivalSpendsScoreInTheBuyDialogs) {
    // A saved Survival game on the Normal board (save area 6) with 9000 points.
    SaveSurvivalGame(dir_ / "data", 0, 9000);
    ExpectRan(Run("survival_buys.txt"));
    json start = Dump("start.json"), hint = Dump("hint.json"), time = Dump("time.json");
    json refused = Dump("shuffle_refused.json"), shuffle = Dump("shuffle.json");
    EXPECT_EQ(start["scene"], "SurvivalModeScene");
    EXPECT_EQ(start["score"], 9000);
    // The scores show the prices. Five hints take 9000 to 7500, the 30 seconds take that to 4000,
    // and a single shuffle takes that to 1500. The saved game starts with one hint and one
    // shuffle, hence 1 + 5 = 6 and 1 + 1 = 2.
    EXPECT_EQ(hint["score"], 7500);
    EXPECT_EQ(hint["searchNum"], 6);
    EXPECT_EQ(time["score"], 4000);
    // 30 s bought while the clock ran for the two clicks and waits in between (76 frames).
    EXPECT_NEAR(time["remainTime"].get<double>(), hint["remainTime"].get<double>() + 30.0 - 76.0 / 60.0, 0.05);
    EXPECT_EQ(refused["score"], 4000);  // three shuffles need 6000
    EXPECT_EQ(refused["shuffeNum"], 1);
    EXPECT_EQ(shuffle["score"], 1500);
    EXPECT_EQ(shuffle["shuffeNum"], 2);
}

TEST_F(E2ETest, TheOpenBuyTrayLeavesEveryInnerRowToTheBoard) {
    // A pair in the bottom inner row (columns 1-2) and one in the top inner row (columns 5-6).
    for (int difficulty : {0, 1})
        SaveSurvivalGame(dir_ / "data", difficulty, 0, [](BoardMatrix& board) {
            // Row numbers grow upwards and the last row belongs to the empty ring, so the top
            // inner row is 5 on the 7-row board and 10 on the 12-row one.
            const int top = board.rows() - 2;
            MakePair(board, {1, 1}, {1, 2}, {});
            // The first pair is passed as cells to keep. Without that, this call could use one of
            // its tiles for the swap and leave the bottom row without a pair. Both boards are
            // saved in the same data folder, each in its own area.
            MakePair(board, {top, 5}, {top, 6}, {{1, 1}, {1, 2}});
        });
    ExpectRan(Run("survival_tray_open.txt"));
    for (const char* board : {"normal", "hard"}) {
        json start = Dump(std::string(board) + "_start.json"), tapped = Dump(std::string(board) + "_tapped.json");
        EXPECT_EQ(start["scene"], "SurvivalModeScene") << board;
        // Both prepared pairs must have gone, the bottom one and the top one. A tray that covered
        // either row would take the taps and leave the count higher.
        EXPECT_EQ(tapped["pairNum"], start["pairNum"].get<int>() - 2) << board;
        EXPECT_GT(tapped["score"].get<int>(), start["score"].get<int>()) << board;
        EXPECT_EQ(tapped["state"], "EnterLevel") << board;
    }
}

TEST_F(E2ETest, EveryModeOnEitherBoardIsReachableFromHome) {
    ExpectRan(Run("every_mode.txt"));
    // Each mode has two neighbouring save areas, the even one for the Normal board and the odd one
    // for the Hard board: Time 0 and 1, Leisure 2 and 3, Challenge 4 and 5, Survival 6 and 7. A
    // wrong number here would mean that one game overwrites another's save.
    const struct {
        const char* dump;
        const char* scene;
        const char* mode;
        const char* difficulty;
        int saveMode;
    } cases[] = {{"leisure_normal.json", "LeisureModeScene", "Leisure", "Normal", 2},
                 {"challenge_hard.json", "ChallengeModeScene", "Challenge", "Hard", 5},
                 {"survival_hard.json", "SurvivalModeScene", "Survival", "Hard", 7},
                 {"time_hard.json", "TimeModeScene", "Time", "Hard", 1},
                 {"leisure_hard.json", "LeisureModeScene", "Leisure", "Hard", 3}};
    for (const auto& c : cases) {
        json d = Dump(c.dump);
        EXPECT_EQ(d["scene"], c.scene) << c.dump;
        EXPECT_EQ(d["mode"], c.mode) << c.dump;
        EXPECT_EQ(d["difficulty"], c.difficulty) << c.dump;
        EXPECT_EQ(d["saveMode"], c.saveMode) << c.dump;
        EXPECT_EQ(d["state"], "EnterLevel") << c.dump;
        EXPECT_EQ(d["hasSave"], true) << c.dump;
    }
}

TEST_F(E2ETest, PopupsPauseTheGameAndTheBackKeyClosesThemIntoThePauseDialog) {
    // The theme is unlocked by watching a video, so this game-flow test cannot run with the ads
    // off as the others do.
    adsMode_ = "fill";
    ExpectRan(Run("popups_and_back_key.txt"));
    EXPECT_EQ(Dump("video.json")["ads"]["rewarded"], "showing") << "the theme unlock asks for a video";
    EXPECT_EQ(Dump("after_video.json")["popups"], json::array({"ChangeThemePopup"})) << "a video is no reason to pause";
    json theme = Dump("theme.json"), back = Dump("back.json"), resumed = Dump("resumed.json");
    EXPECT_EQ(theme["popups"], json::array({"ChangeThemePopup"}));
    EXPECT_EQ(theme["isPause"], true);
    EXPECT_EQ(back["popups"], json::array());
    EXPECT_EQ(back["isPause"], true);  // the pause dialog holds the pause
    EXPECT_EQ(resumed["isPause"], false);
    json confirm = Dump("confirm.json"), no = Dump("no.json");
    EXPECT_EQ(confirm["popups"], json::array({"PausePopup", "YesNoPopup"}));
    EXPECT_EQ(no["popups"], json::array({"PausePopup"}));
    EXPECT_EQ(no["isPause"], true);
    json chosen = Dump("theme_chosen.json"), played = Dump("played.json");
    EXPECT_EQ(chosen["theme"], "Animals");
    EXPECT_EQ(chosen["popups"], json::array());  // the choice closed the list
    EXPECT_EQ(chosen["isPause"], false);
    EXPECT_EQ(played["score"], 2);
}

TEST_F(E2ETest, ThePauseDialogAsksBeforeANewGameAsThePausePopupDoes) {
    const RunResult r = Run("pause_dialog_restart.txt");
    ExpectRan(r);
    // The game's messages are searched too, since asking a question that is already up could leave
    // the list of pop-ups correct and show only as a complaint on stderr.
    EXPECT_EQ(r.err.find("already shown"), std::string::npos) << r.err;
    json asked = Dump("asked.json"), declined = Dump("declined.json"), again = Dump("again.json");
    EXPECT_EQ(asked["popups"], json::array({"YesNoPopup"}));
    EXPECT_EQ(asked["isPause"], true);
    EXPECT_EQ(declined["popups"], json::array());
    EXPECT_EQ(declined["isPause"], false);
    // One question at a time, whichever dialog asked.
    int questions = 0;
    // The comparison adds 1 for each entry of that name. Counting is used rather than comparing
    // the whole list, so other pop-ups may be open beneath the question.
    for (const auto& name : again["popups"]) questions += name == "YesNoPopup";
    EXPECT_EQ(questions, 1) << again["popups"];
    EXPECT_EQ(again["isPause"], true);
}

TEST_F(E2ETest, ResumeInTheBackKeysDialogKeepsThePauseWhileThePausePopupIsUp) {
    ExpectRan(Run("resume_under_pause_popup.txt"));
    json back = Dump("back.json"), resumed = Dump("resumed.json"), later = Dump("later.json");
    json continued = Dump("continued.json"), running = Dump("running.json");
    EXPECT_EQ(back["popups"], json::array({"PausePopup"}));
    EXPECT_EQ(back["isPause"], true);
    EXPECT_EQ(resumed["popups"], json::array({"PausePopup"}));
    EXPECT_EQ(resumed["isPause"], true);
    EXPECT_EQ(later["remainTime"], resumed["remainTime"]);  // the clock stands under the pause pop-up
    EXPECT_EQ(continued["popups"], json::array());
    EXPECT_EQ(continued["isPause"], false);
    // Ten seconds pass after the pause pop-up is closed, and the clock must have run for all of
    // them. Together with the equal times above, this shows that the pause ended here and not
    // earlier.
    EXPECT_NEAR(running["remainTime"].get<double>(), continued["remainTime"].get<double>() - 10.0, 0.05);
}

TEST_F(E2ETest, ASeededSessionIsReproducible) {
    // One working folder for each run, so that the dumps of the same name can be compared
    // afterwards. The data folder is still shared, which is why it is removed between the runs: a
    // saved game would be resumed and the seed would not count.
    const fs::path a = dir_ / "a", b = dir_ / "b", c = dir_ / "c";
    ExpectRan(Run("time_normal_level.txt", 4242, a));
    fs::remove_all(dir_ / "data");
    ExpectRan(Run("time_normal_level.txt", 4242, b));
    fs::remove_all(dir_ / "data");
    ExpectRan(Run("time_normal_level.txt", 4243, c));
    for (const char* name : {"start.json", "cleared.json", "next.json"})
        EXPECT_EQ(Dump(name, a), Dump(name, b)) << name;
    // A different seed has to give a different board. Without this check, a game that ignored its
    // seed and always dealt one board would pass.
    EXPECT_NE(Dump("start.json", a)["matrix"], Dump("start.json", c)["matrix"]);
}

TEST_F(E2ETest, ACommandThatCannotBeCarriedOutStopsTheRunWithItsLine) {
    // Each message starts with the script's name and the number of the failing line, then says
    // what was wrong, so the author of a script can go straight to it. Status 2 stands for all of
    // them, whether the line could not be understood or could not be carried out.
    const struct {
        const char* script;
        const char* says;
    } cases[] = {
        {"bad_syntax.txt", "bad_syntax.txt:3: unknown command \"jump\""},
        {"click_missing.txt", "click_missing.txt:2: click NoSuchButton: no UI object of that name"},
        {"pair_on_home.txt", "pair_on_home.txt:2: pair: no game on screen"},
        {"after_quit.txt", "after_quit.txt:5: nothing may follow quit (line 3)"},
        // The scene change under way frees the game between the frames of pair's taps.
        {"pair_during_scene_change.txt", "pair_during_scene_change.txt:7: pair: the game went away"},
        {"screenshot_unwritable.txt",
         "screenshot_unwritable.txt:3: screenshot /nonexistent-twinlink-folder/frame.png: the folder "
         "\"/nonexistent-twinlink-folder\" does not exist"},
    };
    for (const auto& c : cases) {
        const RunResult r = Run(c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir_ / "never.json"));
    EXPECT_TRUE(fs::exists(dir_ / "home.json"));  // commands before the failing one ran
}

TEST_F(E2ETest, AScriptThatCannotBeReadWholeIsAnErrorBeforeTheGameStarts) {
    const fs::path big = dir_ / "big.txt";
    {
        // The file is just over the limit: each line has 1023 characters and a line end, so 4097
        // lines make 4195328 bytes, 1024 more than the 4194304 allowed. The block closes the
        // stream before the game opens the file; otherwise its last part might not be on disk yet.
        std::ofstream out(big, std::ios::binary);
        const std::string line(1023, '#');
        for (int i = 0; i < 4 * 1024 + 1; ++i) out << line << "\n";
    }
    const struct {
        std::string script;
        const char* says;
    } cases[] = {
        {dir_.string(), "is a directory"},
        {"/proc/self/mem", "cannot read the script /proc/self/mem"},
        {(dir_ / "missing.txt").string(), "No such file or directory"},
        {"/dev/zero", "/dev/zero: it is not a regular file"},
        {big.string(), "longer than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        // Should the limit fail, reading /dev/zero must not fill the machine: a cap on the address
        // space (which the sanitizers' shadow memory cannot live with, so a time limit there).
#if defined(__SANITIZE_ADDRESS__)
        const RunResult r = Run(c.script, 11, {}, "timeout -s KILL 10 ");
#else
        // The limit is given in units of 1024 bytes, about 8 GB, and is passed on to the game the
        // shell starts. Its error output is dropped so that a system which refuses the limit still
        // runs the case.
        const RunResult r = Run(c.script, 11, {}, "ulimit -v 8000000 2>/dev/null; ");
#endif
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << ": " << r.err;
    }
    EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.sqlite3"));  // nothing started
}

// The program's own command line and the script commands for testers, run with `args` in this
// test's folder; a script's text is written there first.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Uses the folder and quoting of E2ETest but starts the program with any command line, where Run
// always adds its own options. It also keeps stdout apart from stderr, because these tests check
// which of the two a text goes to.
class ProgramTest : public E2ETest {
protected:
    // `environment` goes before the program as `env` arguments (`-u NAME`, `NAME=VALUE`).
    ProgramRun RunProgram(const std::string& args, const std::string& scriptText = "",
                          const std::string& environment = "") {
        // With no text given, nothing is written, and a script.txt from an earlier call in the
        // same test stays as it is.
        if (!scriptText.empty()) std::ofstream(dir_ / "script.txt") << scriptText;
        // `args` and `environment` are pasted in as they stand so that they can hold several
        // words; a caller has to quote the paths in them. With an empty `environment`, env simply
        // starts the program with the present one.
        const std::string command = "cd " + Quote(dir_) + " && env " + environment + " " + Quote(TWINLINK_BINARY) +
                                    " " + args + " > " + Quote(dir_ / "stdout.txt") + " 2> " +
                                    Quote(dir_ / "stderr.txt");
        const int raw = std::system(command.c_str());
        ProgramRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        auto read = [](const fs::path& p) {
            std::ifstream in(p);
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        };
        run.out = read(dir_ / "stdout.txt");
        run.err = read(dir_ / "stderr.txt");
        return run;
    }
    // The script's name is relative because RunProgram changes into dir_ first. The data folder is
    // the same for each call within a test, so a later run finds what an earlier one saved.
    std::string Scripted(const std::string& more = "") const {
        return "--headless --script script.txt --seed 5 --data-dir " + Quote(dir_ / "data") + " " + more;
    }
};

TEST_F(ProgramTest, HelpAndVersionGoToStandardOutputAndExitZero) {
    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.err.empty()) << help.err;
    for (const char* part :
         {"usage: twinlink", "--verbose", "exit status:", "  3  a script's expect", "environment:", "XDG_DATA_HOME"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the output begins with the program's name, whatever version follows.
    EXPECT_EQ(version.out.rfind("twinlink ", 0), 0u) << version.out;
    const ProgramRun bad = RunProgram("--fast");
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.out.empty());
    // The whole text is compared, so any further line on stderr fails the test as well.
    EXPECT_EQ(bad.err, "twinlink: unknown option \"--fast\"\nTry 'twinlink --help'\n");
}

TEST_F(ProgramTest, ARunThatGoesWellSaysNothingAndVerboseTellsTheSceneChanges) {
    const std::string script = "click ClassicButton\nwait 1\nquit\n";
    // The same script is run twice, first without and then with --verbose. The first shows that a
    // good run is silent on both streams, the second that the scene change is reported only when
    // asked for.
    const ProgramRun normal = RunProgram(Scripted(), script);
    EXPECT_EQ(normal.status, 0) << normal.err;
    EXPECT_EQ(normal.err, "");
    EXPECT_EQ(normal.out, "");
    const ProgramRun verbose = RunProgram(Scripted("--verbose"), script);
    EXPECT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("DEBUG: nextScene: TimeModeScene"), std::string::npos) << verbose.err;
}

TEST_F(ProgramTest, ExpectPassesOnTheDumpedValueAndFailsTheRunWithItsOwnStatus) {
    // Three outcomes are told apart by the exit status: 0 when each expected value is there, 3
    // when a value differs, and 2 when the script itself is at fault. The expected side is written
    // as JSON, so text carries its quotation marks and an empty list is [].
    const ProgramRun pass =
        RunProgram(Scripted(), "expect scene \"Home\"\nexpect state null\nexpect popups []\n"
                               "click ClassicButton\nwait 2\nexpect level 1\nexpect isPause false\n");
    EXPECT_EQ(pass.status, 0) << pass.err;

    const ProgramRun fail = RunProgram(Scripted(), "wait 0.1\nexpect scene \"TimeModeScene\"\ndump after.json\n");
    EXPECT_EQ(fail.status, 3);
    EXPECT_NE(fail.err.find("script.txt:2: expect scene: expected \"TimeModeScene\", found \"Home\""),
              std::string::npos)
        << fail.err;
    EXPECT_FALSE(fs::exists(dir_ / "after.json"));  // the run stopped there

    // A key the dump does not have is a mistake in the script, not a value that differs.
    const ProgramRun typo = RunProgram(Scripted(), "expect lvl 1\n");
    EXPECT_EQ(typo.status, 2);
    EXPECT_NE(typo.err.find("script.txt:1: expect lvl: the dump has no key \"lvl\" (its keys: "), std::string::npos)
        << typo.err;
}

TEST_F(ProgramTest, DumpDashWritesOneLineOfJsonToStandardOutput) {
    const ProgramRun run = RunProgram(Scripted(), "dump -\nclick ClassicButton\nwait 2\ndump -\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<json> dumps;
    // Each line is parsed by itself. A dump spread over several lines would fail here, which is
    // what keeps the output usable line by line.
    for (std::string line; std::getline(lines, line);) dumps.push_back(json::parse(line));
    ASSERT_EQ(dumps.size(), 2u) << run.out;
    EXPECT_EQ(dumps[0]["scene"], "Home");
    EXPECT_EQ(dumps[1]["state"], "EnterLevel");
}

TEST_F(ProgramTest, AScreenshotOrDumpIntoAMissingFolderSaysSo) {
    // Both paths are relative to the test's folder, where neither subfolder exists. The game has
    // to report that and not create the folder.
    for (const char* line : {"screenshot shots/home.png", "dump out/state.json"}) {
        const ProgramRun run = RunProgram(Scripted(), std::string(line) + "\n");
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_NE(run.err.find("does not exist"), std::string::npos) << run.err;
    }
}

// Links in the data folder put there by someone else lead outside it: the game writes nothing through
// them (the store, the event file, the schedule's temporary), whether their target exists or not.
TEST_F(ProgramTest, NoFileOfTheDataFolderIsWrittenThroughALink) {
    const fs::path data = dir_ / "data";
    const fs::path outside = dir_ / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
    for (const char* name : {"events", "schedule"}) std::ofstream(outside / name) << "outside\n";
    // The store's link points at nothing, while the other two lead to files with known text. The
    // first would show up as a new file outside, the others as changed text.
    fs::create_symlink(outside / "store", data / "prefs.sqlite3");
    fs::create_symlink(outside / "events", data / "analytics.jsonl");
    fs::create_symlink(outside / "schedule", data / "notifications.json.tmp");
    const ProgramRun run = RunProgram(Scripted("--ads off"), "click ClassicButton\nwait 2\nquit\n");
    // Only a normal end is asked for. Whether the game goes on without its store or gives up is
    // left open, as this test is about where it writes.
    EXPECT_NE(run.status, -1) << run.err;
    EXPECT_FALSE(fs::exists(outside / "store")) << "the store was made through the link";
    for (const char* name : {"events", "schedule"}) {
        std::ifstream in(outside / name);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "outside\n") << name << " was written through its link";
    }
    // The links must still be links: the game may neither follow them nor put its own files in
    // their place.
    EXPECT_TRUE(fs::is_symlink(data / "prefs.sqlite3"));
    EXPECT_TRUE(fs::is_symlink(data / "analytics.jsonl"));
    EXPECT_NE(run.err.find("symbolic link"), std::string::npos) << run.err;
}

// Without --data-dir the folder follows the XDG rule: $XDG_DATA_HOME/twinlink when it names an absolute
// folder (empty or relative, it is ignored), else $HOME/.local/share/twinlink; with no usable $HOME
// either, no folder is made anywhere and the game says so and exits with 1.
TEST_F(ProgramTest, TheDataFolderFollowsTheXdgRuleAndAnUndeterminableOneIsRefused) {
    // A short home: the sanitizer build finds a leak inside fontconfig under a long $HOME.
    const fs::path home = fs::path(::testing::TempDir()) / ("twl-home-" + std::to_string(::getpid()));
    const fs::path xdg = dir_ / "xdg";
    // There is no --data-dir here, unlike in Scripted, so the program has to find its folder from
    // the environment alone.
    const std::string script = "--headless --script script.txt --ads off";
    struct Case {
        std::string environment;
        fs::path expected;  // empty: refused
    };
    // An unset variable (-u) and an empty one are separate cases, as a program can easily treat
    // them differently. The last three rows leave no absolute folder in either variable and have
    // to be refused.
    const Case cases[] = {
        {"XDG_DATA_HOME= HOME=" + Quote(home), home / ".local/share/twinlink"},
        {"XDG_DATA_HOME=relative HOME=" + Quote(home), home / ".local/share/twinlink"},
        {"XDG_DATA_HOME=" + Quote(xdg) + " HOME=", xdg / "twinlink"},
        {"-u XDG_DATA_HOME HOME=" + Quote(home), home / ".local/share/twinlink"},
        {"-u XDG_DATA_HOME HOME=", {}},
        {"XDG_DATA_HOME= HOME=", {}},
        {"XDG_DATA_HOME=relative HOME=relative", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        // Everything a case could have written is cleared first, so that a store found afterwards
        // was made by this case. Only the home folder is made again; the folder for XDG_DATA_HOME
        // has to be created by the program.
        fs::remove_all(home);
        fs::remove_all(xdg);
        fs::remove_all(dir_ / "relative");
        fs::create_directories(home);
        const ProgramRun run = RunProgram(script, "quit\n", c.environment);
        if (c.expected.empty()) {
            EXPECT_EQ(run.status, 1);
            EXPECT_NE(run.err.find("twinlink: No data folder can be determined"), std::string::npos) << run.err;
            EXPECT_NE(run.err.find("--data-dir DIR"), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(fs::exists(c.expected / "prefs.sqlite3")) << c.expected;
        }
        // The program runs inside dir_, so a relative value taken at its word would have made its
        // folder there.
        EXPECT_FALSE(fs::exists(dir_ / "relative")) << "a relative folder was used";
    }
    // This folder lies outside dir_, so TearDown does not remove it.
    fs::remove_all(home);
}

}  // namespace

// ---- ads ---------------------------------------------------------------------------------

namespace {

// The values of a dump that must not change while the game stands still.
json Frozen(const json& d) {
    // Takes only the listed values, so that two dumps can be compared as a whole while the state
    // of the ads, the pop-ups and the rest may differ. The game's time is among them, which
    // catches a clock that runs on under an ad.
    json out;
    for (const char* key : {"gameTime", "state", "level", "score", "pairNum", "searchNum", "shuffeNum", "timeNum",
                            "remainTime", "matrix", "bestscore", "hasSave"})
        out[key] = d[key];
    return out;
}

TEST_F(E2ETest, ALevelEndInterstitialHoldsTheGameUntilItIsClosedThenPlayGoesOn) {
    adsMode_ = "fill";
    ExpectRan(Run("ads_interstitial.txt"));
    const json up = Dump("ad_up.json"), later = Dump("ad_later.json"), closed = Dump("closed.json"),
               next = Dump("next.json");
    EXPECT_EQ(up["ads"]["interstitial"], "showing");
    EXPECT_EQ(up["state"], "EndLevel");
    EXPECT_EQ(Frozen(later), Frozen(up)) << "no game time passes under the ad";
    EXPECT_EQ(later["ads"]["interstitial"], "showing");
    EXPECT_EQ(closed["ads"]["interstitial"], "none");
    EXPECT_EQ(closed["isPause"], false) << "an ad is no reason for the pause dialog";
    // The counterpart of the frozen values: once the ad is closed, time has to move again.
    EXPECT_GT(closed["gameTime"].get<double>(), up["gameTime"].get<double>());
    EXPECT_EQ(next["level"], 2);
    // One of the 25 pairs of level 2 is gone, so the game really takes taps again after the ad and
    // has not merely drawn the next level.
    EXPECT_EQ(next["pairNum"], 24);
    EXPECT_EQ(next["ads"]["rewarded"], "loaded") << "the first action preloaded a video";
    EXPECT_EQ(next["pendingReward"], false);
}

TEST_F(E2ETest, ThePausePageShowsTheBannerAndTheBoardDoesNot) {
    adsMode_ = "fill";
    ExpectRan(Run("ads_pause_banner.txt"));
    // The three states differ: none means that there is no banner, showing that it is on screen,
    // and loaded that it is held ready but hidden.
    EXPECT_EQ(Dump("play.json")["ads"]["banner"], "none");
    const json paused = Dump("paused.json");
    EXPECT_EQ(paused["ads"]["banner"], "showing");
    EXPECT_EQ(paused["popups"], json::array({"PausePopup"}));
    EXPECT_EQ(Dump("continued.json")["ads"]["banner"], "loaded") << "hidden, kept for the next pause";
}

TEST_F(E2ETest, ThePauseDialogOfTheBackKeyShowsTheBannerOfThePausePageOnEitherBoard) {
    adsMode_ = "fill";
    ExpectRan(Run("ads_pause_dialog_banner.txt"));
    for (const char* board : {"normal", "hard"}) {
        const json paused = Dump(std::string(board) + "_paused.json");
        EXPECT_EQ(paused["isPause"], true) << board;
        EXPECT_EQ(paused["ads"]["banner"], "showing") << board;
        EXPECT_EQ(Dump(std::string(board) + "_resumed.json")["ads"]["banner"], "loaded") << board << ": hidden again";
    }
    EXPECT_EQ(Dump("normal_paused.json")["difficulty"], "Normal");
    EXPECT_EQ(Dump("hard_paused.json")["difficulty"], "Hard");
}

TEST_F(E2ETest, ALostGameShowsTheLevelEndInterstitialAsAWonOneDoes) {
    adsMode_ = "fill";
    ExpectRan(Run("ads_lost_game_interstitial.txt"));
    const json lost = Dump("challenge_lost.json");
    EXPECT_EQ(lost["state"], "EndGame");
    EXPECT_EQ(lost["popups"], json::array({"LosePopup"}));
    EXPECT_EQ(lost["ads"]["interstitial"], "showing");
    const json closed = Dump("challenge_closed.json");
    // Anything but showing will do, so an interstitial already loaded for the next time is no
    // failure.
    EXPECT_NE(closed["ads"]["interstitial"], "showing");
    EXPECT_EQ(closed["popups"], json::array({"LosePopup"})) << "the lose pop-up waits under the ad";
}

// The outcomes of the rewarded videos in the analytics log of this test's data folder, in order.
std::vector<std::string> RewardedOutcomes(const fs::path& data) {
    // Reads the log line by line and skips all other events. A missing log gives an empty list,
    // which then differs from what the caller expects.
    std::ifstream log(data / "analytics.jsonl");
    std::vector<std::string> outcomes;
    for (std::string line; std::getline(log, line);) {
        const json e = json::parse(line);
        if (e["name"] == "rewarded_video") outcomes.push_back(e["parameters"]["outcome"]);
    }
    return outcomes;
}

TEST_F(E2ETest, ARewardedVideoCountsOnlyTheTimeTheWindowHadTheFocus) {
    adsMode_ = "fill";
    ExpectRan(Run("ads_video_unfocused.txt"));
    EXPECT_EQ(Dump("video.json")["ads"]["rewarded"], "showing");
    const json back = Dump("back.json");
    EXPECT_EQ(back["ads"]["rewarded"], "showing");
    EXPECT_EQ(back["isPause"], true);
    EXPECT_EQ(Dump("closed.json")["popups"], json::array({"ChangeThemePopup"}));
    // The first video closed early (its 6 s without the focus did not count): not rewarded, and
    // logged so; the second, watched, unlocked the theme that was then chosen.
    EXPECT_EQ(Dump("chosen.json")["theme"], "Animals");
    // The order matters: the video closed too early comes first and the one watched to its end
    // second. The log lasts for the whole data folder, so a third video would show up here too.
    EXPECT_EQ(RewardedOutcomes(dir_ / "data"), (std::vector<std::string>{"not_rewarded", "rewarded"}));
}

TEST_F(E2ETest, WithNoFillAWholeLevelPlaysWithoutAnAdOrAnErrorDialog) {
    adsMode_ = "nofill";
    ExpectRan(Run("ads_nofill_level.txt"));
    const json paused = Dump("paused.json"), cleared = Dump("cleared.json"), next = Dump("next.json");
    // All three dumps must look as if there were no ads at all: no kind loaded or showing, and no
    // message telling the player that one failed to come.
    for (const json* d : {&paused, &cleared, &next}) {
        EXPECT_EQ((*d)["ads"], json({{"interstitial", "none"}, {"rewarded", "none"}, {"banner", "none"}}));
        EXPECT_EQ((*d)["toast"], nullptr);
    }
    EXPECT_EQ(cleared["popups"], json::array());
    EXPECT_EQ(cleared["pairNum"], 0);
    EXPECT_EQ(next["level"], 2);
}

TEST_F(E2ETest, AKillWhileAnInterstitialIsUpLosesNothing) {
    const fs::path err = dir_ / "stderr.txt";
    const fs::path pidFile = dir_ / "pid";
    // Run would wait for the game to end, but this one has to be killed while it is up. The game
    // is started in the background, and the shell writes its process id to a file and returns at
    // once.
    const std::string command = "cd " + Quote(dir_) + " && { " + Quote(TWINLINK_BINARY) + " --headless --script " +
                                Quote(fs::path(TWINLINK_E2E_SCRIPTS) / "ads_kill_under_ad.txt") +
                                " --seed 11 --ads fill --data-dir " + Quote(dir_ / "data") + " 2> " + Quote(err) +
                                " & echo $! > " + Quote(pidFile) + "; }";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string pid;
    // Looks for the dump every 10 ms, at most 3000 times, so about 30 seconds. The dump is the
    // sign that the interstitial is up; the id file has long been written by then and can be read
    // next.
    for (int i = 0; i < 3000 && !fs::exists(dir_ / "ad_up.json"); ++i) ::usleep(10000);
    std::ifstream(pidFile) >> pid;
    ASSERT_FALSE(pid.empty());
    ASSERT_TRUE(fs::exists(dir_ / "ad_up.json")) << "the interstitial never came up";
    ::usleep(100000);  // the dump is complete once the game has moved on to its long wait
    // Signal 9 cannot be caught, so the game gets no chance to save on its way out. What the next
    // start finds must have been saved before the ad came up.
    ASSERT_EQ(std::system(("kill -9 " + pid).c_str()), 0);
    // Gone for good (and reaped) before the next start takes the data folder.
    for (int i = 0; i < 500 && std::system(("kill -0 " + pid + " 2> /dev/null").c_str()) == 0; ++i) ::usleep(10000);
    const json up = Dump("ad_up.json");
    ASSERT_EQ(up["ads"]["interstitial"], "showing");

    adsMode_ = "off";
    ExpectRan(Run("ads_after_kill.txt"));
    const json home = Dump("home.json"), resumed = Dump("resumed.json");
    // The best score had to be stored when the level was cleared, not when the ad was closed.
    EXPECT_EQ(home["bestscore"], up["score"]);
    EXPECT_EQ(home["hasSave"], true);
    // The cleared level was saved as the start of the next, with its score and items.
    EXPECT_EQ(resumed["level"], up["level"].get<int>() + 1);
    EXPECT_EQ(resumed["score"], up["score"]);
    EXPECT_EQ(resumed["timeNum"], up["timeNum"]);
    EXPECT_EQ(resumed["shuffeNum"], up["shuffeNum"]);
    EXPECT_EQ(resumed["searchNum"], up["searchNum"].get<int>() + 1);  // the new level's free hint
}

TEST_F(E2ETest, TheLoadingScreenComesFirstAndEachStartCountsOneSession) {
    adsMode_ = "fill --from-loading";  // further options ride on the mode
    ExpectRan(Run("ads_loading.txt"));
    const json loading = Dump("loading.json"), home = Dump("home.json");
    EXPECT_EQ(loading["scene"], "Boot");
    EXPECT_EQ(loading["sessionCount"], 0);
    EXPECT_EQ(home["scene"], "Home");
    ExpectRan(Run("ads_loading.txt"));
    // The data folder is kept between the two starts. The first start reports 0 and the second 1,
    // so exactly one was added in between.
    EXPECT_EQ(Dump("home.json")["sessionCount"], 1);
}

TEST_F(E2ETest, AnotherAdConfigurationRecordIsUsedAndABadOneIsRefusedByField) {
    std::ifstream shipped(fs::path(TWINLINK_E2E_SCRIPTS) / "../../../assets/ad_configs.json");
    json config = json::parse(shipped);
    config["M_Ad_BannerAtPage"][3]["IsActive"] = true;  // InGame
    std::ofstream(dir_ / "config.json") << config.dump();
    adsMode_ = "fill --ad-config " + Quote(dir_ / "config.json");
    ExpectRan(Run("ads_custom_config.txt"));
    EXPECT_EQ(Dump("play.json")["ads"]["banner"], "showing");

    // Text in a field that takes a number. The message has to name the field, as the record has
    // many.
    config["AdDelay"] = "soon";
    std::ofstream(dir_ / "bad.json") << config.dump();
    adsMode_ = "fill --ad-config " + Quote(dir_ / "bad.json");
    RunResult bad = Run("ads_custom_config.txt");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("AdDelay"), std::string::npos) << bad.err;
    // The number is put back so that the missing table entry is the only thing wrong with the next
    // record.
    config["AdDelay"] = 90;
    config["M_Ad_BannerAtPage"].erase(9);
    std::ofstream(dir_ / "short.json") << config.dump();
    adsMode_ = "fill --ad-config " + Quote(dir_ / "short.json");
    RunResult shortTable = Run("ads_custom_config.txt");
    EXPECT_EQ(shortTable.status, 2);
    EXPECT_NE(shortTable.err.find("M_Ad_BannerAtPage: no entry for Loading"), std::string::npos) << shortTable.err;

    // Out of range, misspelt, or nine entries for one action: refused before the game starts.
    fs::remove_all(dir_ / "data");
    // Each case changes one thing in the shipped record and gives the words that must name the
    // place. The second number is the largest a 64-bit unsigned value can hold; cut down to a
    // signed int it would turn into -1, so it has to be refused before any such conversion.
    const struct {
        std::function<void(json&)> edit;
        const char* says;
    } refused[] = {
        {[](json& c) { c["GiftBoxCoinsList"] = {-1000000}; }, "GiftBoxCoinsList[0]: -1000000 is out of range"},
        {[](json& c) { c["GiftBoxCoinsList"] = {18446744073709551615ULL}; }, "GiftBoxCoinsList[0]"},
        {[](json& c) { c["AdDelay"] = -5; }, "AdDelay: -5 is out of range"},
        {[](json& c) {
             c["AdDelai"] = c["AdDelay"];
             c.erase("AdDelay");
         },
         "unknown key \"AdDelai\""},
        {[](json& c) { c.erase("IsAdsOn"); }, "missing key \"IsAdsOn\""},
        {[](json& c) {
             for (auto& e : c["M_Ad_ButtonAction"]) e["CurrentAction"] = "Launch_Ad";
         },
         "M_Ad_ButtonAction[1]: Launch_Ad has an entry already"},
    };
    for (const auto& c : refused) {
        // The shipped record is read again for each case, so that one edit does not carry over
        // into the next.
        json edited = json::parse(std::ifstream(fs::path(TWINLINK_E2E_SCRIPTS) / "../../../assets/ad_configs.json"));
        c.edit(edited);
        std::ofstream(dir_ / "edited.json") << edited.dump();
        adsMode_ = "fill --ad-config " + Quote(dir_ / "edited.json");
        const RunResult r = Run("ads_custom_config.txt");
        EXPECT_EQ(r.status, 2) << c.says;
        EXPECT_NE(r.err.find("the ad configuration " + (dir_ / "edited.json").string() + ": Ad_Configs"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // The first run of this test did start a game and left a store. The data folder was removed
    // after it, so a store found here could only come from one of the refused records.
    EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.sqlite3")) << "no refused record started a game";
}

TEST_F(E2ETest, AnAdConfigurationThatIsNoRegularFileOrTooLargeIsRefusedUnread) {
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    { std::ofstream(dir_ / "huge.json"); }
    // Growing the file only sets its length to 104857600 bytes, far over the limit of 1048576,
    // without writing that much data.
    fs::resize_file(dir_ / "huge.json", 100u << 20);
    const struct {
        std::string file;
        const char* says;
    } cases[] = {
        {"/dev/zero", "it is not a regular file"},
        {"/dev/urandom", "it is not a regular file"},
        {(dir_ / "fifo").string(), "it is not a regular file"},
        {dir_.string(), "it is a directory"},
        {(dir_ / "huge.json").string(), "it is longer than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        // A FIFO would block and /dev/zero fill the memory: both stop the run, the FIFO by the time
        // limit, /dev/zero by the cap on the address space (not under the sanitizers, whose shadow
        // memory cannot live with one).
#if defined(__SANITIZE_ADDRESS__)
        const std::string limits = "timeout -s KILL 10 ";
#else
        const std::string limits = "ulimit -v 8000000 2>/dev/null; timeout -s KILL 10 ";
#endif
        adsMode_ = "fill --ad-config " + Quote(c.file);
        const RunResult r = Run("ads_custom_config.txt", 11, {}, limits);
        EXPECT_EQ(r.status, 2) << c.file << ": " << r.err;
        // The message is matched together with the file and the reason, so a case cannot pass
        // because the game stopped with 2 for something else.
        EXPECT_NE(r.err.find("twinlink: cannot read the ad configuration " + c.file + ": " + c.says), std::string::npos)
            << r.err;
    }
    EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.sqlite3"));
}

// The shipped configuration record with `edit` applied, written to this test's folder; the
// level-end interstitial is off so that the retention pop-up is what the level end shows.
std::string RewardsConfig(const fs::path& dir, const std::function<void(json&)>& edit) {
    std::ifstream shipped(fs::path(TWINLINK_E2E_SCRIPTS) / "../../../assets/ad_configs.json");
    json config = json::parse(shipped);
    config["M_Ad_ButtonAction"][4]["IsActive"] = false;  // Lvl_Win
    // Applied last, so a test can also change what was set here, the level-end ad included.
    edit(config);
    const fs::path path = dir / "rewards_config.json";
    // The stream is a temporary and closes at the end of this statement, so the record is complete
    // before its path is handed out. The path is returned unquoted, and the caller quotes it for
    // the command line.
    std::ofstream(path) << config.dump();
    return path.string();
}

TEST_F(E2ETest, TheFirstStartGreetsWithTheWelcomeGiftAndADayLaterTheDailyGiftPaysDoubleForAVideo) {
    adsMode_ = "fill";
    ExpectRan(Run("rewards_welcome_daily.txt"));
    EXPECT_EQ(Dump("welcome.json")["dialogs"], json::array({"WelcomeGiftPage"}));
    EXPECT_EQ(Dump("home.json")["dialogs"], json::array()) << "nothing else is due on the first start";
    EXPECT_EQ(Dump("daily.json")["dialogs"], json::array({"DailyGiftPage"}));
    EXPECT_EQ(Dump("video.json")["ads"]["rewarded"], "showing");
    const json claimed = Dump("claimed.json");
    EXPECT_EQ(claimed["toast"], "2000 coins added successfully");
    EXPECT_EQ(claimed["dialogs"], json::array({"DailyGiftPage"})) << "closes 1.5 s after the claim";
    EXPECT_EQ(Dump("closed.json")["dialogs"], json::array());

    // Three hours later (the next start): the offline earnings, 200 coins a whole hour; the
    // daily gift is not due again, and the welcome gift never comes back.
    adsMode_ = "fill --clock-offset 3";
    ExpectRan(Run("rewards_back_home.txt"));
    EXPECT_EQ(Dump("offer.json")["dialogs"], json::array({"OfflineEarningsPage"}));
    EXPECT_EQ(Dump("claimed.json")["toast"], "600 coins added successfully");
    EXPECT_EQ(Dump("closed.json")["dialogs"], json::array());
}

TEST_F(E2ETest, AGiftBoxAtALevelEndOpensForAVideoIntoTheCoinsPopUp) {
    // With 1 as the only level in the list, the gift is due at the end of the very first level and
    // the script need not play any further.
    adsMode_ = "fill --ad-config " + Quote(RewardsConfig(dir_, [](json& c) { c["GiftPopInLevels"] = {1}; }));
    ExpectRan(Run("rewards_level_end.txt"));
    const json gift = Dump("gift.json");
    EXPECT_EQ(gift["state"], "EndLevel");
    EXPECT_EQ(gift["dialogs"], json::array({"GiftBoxPopUp"}));
    EXPECT_EQ(Dump("coins.json")["dialogs"], json::array({"CoinsAddedPopUp"}));
    const json doubled = Dump("doubled.json");
    const std::string toast = doubled["toast"].get<std::string>();
    // Reads the number at the start of the message: "400 coins added successfully" gives 400. The
    // amount is drawn by the game, so the next line builds the full text from the number found and
    // compares that.
    const int coins = std::stoi(toast);
    EXPECT_EQ(toast, std::to_string(coins) + " coins added successfully");
    EXPECT_TRUE(coins == 100 || coins == 200 || coins == 300 || coins == 400 || coins == 500)
        << "twice a listed amount";
    EXPECT_EQ(Dump("closed.json")["dialogs"], json::array());
}

TEST_F(E2ETest, AThemeIsUnlockedByAVideoWatchedAtALevelEnd) {
    adsMode_ = "fill --ad-config " + Quote(RewardsConfig(dir_, [](json& c) { c["WatchToUnlockPopList_LC"] = {1}; }));
    ExpectRan(Run("rewards_unlock_level_end.txt"));
    EXPECT_EQ(Dump("offer.json")["dialogs"], json::array({"WatchToUnlockPopUp"}));
    EXPECT_EQ(Dump("congrats.json")["dialogs"], json::array({"WatchToUnlockPopUp"}));
    EXPECT_EQ(Dump("continued.json")["dialogs"], json::array());
    const json chosen = Dump("chosen.json");
    EXPECT_EQ(chosen["theme"], "Animals") << "the unlocked theme can be chosen";
    EXPECT_EQ(chosen["level"], 2);

    // The analytics log holds the game's course and the video's outcome, one JSON line each.
    std::ifstream log(dir_ / "data" / "analytics.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(log, line);) {
        const json e = json::parse(line);
        // A video's event is joined with its outcome, as in "rewarded_video rewarded". The name
        // alone would also match a video that was not watched to its end.
        events.push_back(e["name"] == "rewarded_video"
                             ? "rewarded_video " + e["parameters"]["outcome"].get<std::string>()
                             : e["name"].get<std::string>());
    }
    // Only asks that each event is present; neither their order nor other events in the log matter
    // here.
    for (const char* event : {"game_start", "level_complete", "rewarded_video rewarded"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;
}

}  // namespace

namespace {

// The stored string `key` of the data folder `data` (the game is not running).
std::string StoredString(const fs::path& data, const std::string& key) {
    // Opens the game's own store from the test process, so it may only be called once the run has
    // ended. Detaching the store afterwards lets a later run or another of these calls open it
    // again.
    EXPECT_TRUE(host::Prefs::OpenStore(data));
    const std::string value = host::Prefs::GetString(key);
    host::Prefs::SetStore(nullptr);
    return value;
}

int StoredInt(const fs::path& data, const std::string& key, int fallback) {
    EXPECT_TRUE(host::Prefs::OpenStore(data));
    // The fallback is what comes back when the key was never stored, so it should differ from the
    // value expected. The exit dialog's test passes -1 because 0 is its right answer.
    const int value = host::Prefs::GetInt(key, fallback);
    host::Prefs::SetStore(nullptr);
    return value;
}

}  // namespace

TEST_F(E2ETest, TheShippedConfigurationOffersTheRatePopUpAtLevelTwoAndFiveStarsOpenTheStorePage) {
    adsMode_ = "fill";
    const RunResult run = Run("social_rate_level_two.txt");
    ExpectRan(run);
    EXPECT_EQ(Dump("level1.json")["dialogs"], json::array()) << "level 1 is not in the rating levels";
    const json rate = Dump("rate.json");
    EXPECT_EQ(rate["level"], 2);
    EXPECT_EQ(rate["dialogs"], json::array({"RatePage"}));
    // Choosing two stars alone does not close the page. It is gone only in the dump after the
    // five-star rating.
    EXPECT_EQ(Dump("two_stars.json")["dialogs"], json::array({"RatePage"}));
    EXPECT_EQ(Dump("rated.json")["dialogs"], json::array());
    // The headless run writes the store page it would open to the log, once.
    const std::string line = "OpenURL (not opened, headless): market://details?id=org.twinlink.game -> "
                             "https://play.google.com/store/apps/details?id=org.twinlink.game";
    const std::size_t at = run.err.find(line);
    EXPECT_NE(at, std::string::npos) << run.err;
    // The search starts one character after the first match, so it finds only a second copy of the
    // line.
    EXPECT_EQ(run.err.find(line, at + 1), std::string::npos) << "opened once";
    EXPECT_EQ(StoredString(dir_ / "data", "IsRated"), "true");
}

TEST_F(E2ETest, TheBackKeyOnHomeOpensAndClosesTheExitDialogAndYesQuits) {
    // ExpectRan is left out here: the script deliberately has a line after the game has quit, and
    // the status 2 checked at the end is the proof that Yes really ended it.
    const RunResult run = Run("social_exit.txt");
    EXPECT_EQ(Dump("home.json")["dialogs"], json::array());
    EXPECT_EQ(Dump("open.json")["dialogs"], json::array({"ExitPopUp"}));
    EXPECT_EQ(Dump("open.json")["scene"], "Home") << "the back key did not quit";
    EXPECT_EQ(Dump("closed.json")["dialogs"], json::array());
    EXPECT_NE(run.err.find("OpenURL (not opened, headless): https://twinlink.example.org/games/checkered-dash"),
              std::string::npos)
        << "the more-games tile opened the first promoted game\n"
        << run.err;
    EXPECT_EQ(StoredInt(dir_ / "data", "LastShownMGIndex", -1), 0);
    // The script's last line comes after Yes: the game had quit by then.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the game has quit; nothing more can run"), std::string::npos) << run.err;
}

TEST_F(E2ETest, TheAdsDemonstrationPageIsADeveloperPageOfferedOnlyWithTheDeveloperOption) {
    // The last command presses a button that must not be there without --developer, so this run is
    // expected to stop with 2. The settings dialog is dumped before that, which shows that the
    // dialog was open and only the button was missing.
    std::ofstream(dir_ / "settings.txt") << "click SettingsButton\nwait 0.6\ndump settings.json\nclick AdsDemoButton\n";
    const RunResult run = Run((dir_ / "settings.txt").string());
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("AdsDemoButton"), std::string::npos) << run.err;
    EXPECT_EQ(Dump("settings.json")["popups"], json::array({"SettingsDialog"}));
}

TEST_F(E2ETest, TheAdsDemonstrationPageCountsCoinsForAWatchedVideoAndNamesTheScenesItLacks) {
    adsMode_ = "fill";
    extraOptions_ = " --developer";
    ExpectRan(Run("social_menu_sample.txt"));
    EXPECT_EQ(Dump("sample.json")["scene"], "MenuSample");
    EXPECT_EQ(Dump("coins.json")["dialogs"], json::array({"CoinsAddedPopUp"}));
    const json play = Dump("play.json");
    EXPECT_EQ(play["scene"], "MenuSample") << "nothing was loaded";
    // The page offers a scene the game does not have. The player gets a message, and the page
    // stays as it is.
    EXPECT_EQ(play["toast"], "LevelSelectionSample is not part of this game");
    EXPECT_EQ(Dump("home.json")["scene"], "Home");
    EXPECT_EQ(StoredInt(dir_ / "data", "MyCoins", 0), 1100);
}

TEST_F(E2ETest, TheMenuAdComesOncePerRun) {
    adsMode_ = "fill";
    std::ofstream(dir_ / "first.txt") << "wait 0.1\n";
    // This start uses up the welcome gift. The second run shares the data folder, so the gift
    // cannot come up there in place of the menu ad.
    ExpectRan(Run((dir_ / "first.txt").string()));  // the first start, with its welcome gift
    adsMode_ = "fill --ad-config " + Quote(RewardsConfig(dir_, [](json& c) { c["IsMenuAdOn"] = 1; }));
    ExpectRan(Run("social_menu_ad.txt"));
    EXPECT_EQ(Dump("menu_ad.json")["dialogs"], json::array({"MenuAdPage"}));
    EXPECT_EQ(Dump("closed.json")["dialogs"], json::array());
    // Home is shown a second time within the same run, and this time no menu ad may open.
    const json again = Dump("home_again.json");
    EXPECT_EQ(again["scene"], "Home");
    EXPECT_EQ(again["dialogs"], json::array());
}
