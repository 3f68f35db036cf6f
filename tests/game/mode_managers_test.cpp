// The rules of the four modes: starting items, clocks, scoring and the after-removal checks.
#include <functional>

#include "game/challenge_mode_manager.hpp"
#include "game/leisure_mode_manager.hpp"
#include "game/survival_mode_manager.hpp"
#include "game/time_mode_manager.hpp"
#include "game_test_support.hpp"
#include "support/recording_orchestrator.hpp"

namespace {

using game_test::CounterEvents;
using game_test::GameFlowTest;
using E = CounterEvents::Event;
using Drosk::EventType;

// Start takes the manager class as a template argument, so a loop over GameMode values needs this
// fixture to turn the runtime value into a type. The tests then hold each manager as a GameManager
// pointer and run one body for all four modes.
class ModeManagersTest : public GameFlowTest {
protected:
    // The switch has no default, which lets a compiler that warns about unhandled enumerators
    // point here when a mode is added. A value outside the four cases gives nullptr, and the
    // callers use the result without checking it.
    GameManager* StartMode(GameMode mode, DifficultLevel difficulty) {
        switch (mode) {
            case GameMode::Leisure: return Start<LeisureModeManager>(mode, difficulty);
            case GameMode::Time: return Start<TimeModeManager>(mode, difficulty);
            case GameMode::Challenge: return Start<ChallengeModeManager>(mode, difficulty);
            case GameMode::Survival: return Start<SurvivalModeManager>(mode, difficulty);
        }
        return nullptr;
    }

    // A board where one pair (face 7) can be removed and leaves the crossed 2 x 2 block stuck.
    static BoardMatrix OnePairThenStuck(int rows, int cols) {
        // Cells (1,1) and (1,2) are neighbours in the first row inside the border, so the two 7s
        // can be joined directly. Once they are gone the matrix equals StuckBoard(rows, cols)
        // again, and later tests compare against exactly that.
        BoardMatrix b = game_test::StuckBoard(rows, cols);
        b(1, 1) = 7;
        b(1, 2) = 7;
        return b;
    }
};

// Three modes announce shuffles and then searches while starting, but Time announces searches,
// time items and then shuffles. The whole sequence is compared, so an extra, missing or reordered
// event fails just as a wrong count does.
TEST_F(ModeManagersTest, StartingItemsClockLengthAndEventOrderOfEveryModeAndBoard) {
    struct Case {
        GameMode mode;
        DifficultLevel difficulty;
        int shuffe, search, time;
        float matchTime, remainTime;
        std::vector<EventType> order;
    };
    const auto S = EventType::SHUFFE_CHANGE, H = EventType::SEARCH_CHANGE, T = EventType::TIME_CHANGE;
    // The two floats are separate expectations: Time on the Normal board has a matchTime of 135
    // but a remainTime of 0, while Challenge and Survival start with both equal, for example 240
    // and 240.
    const std::vector<Case> cases = {
        {GameMode::Leisure, DifficultLevel::Normal, 5, 10, 0, 0.0f, 0.0f, {S, H}},
        {GameMode::Leisure, DifficultLevel::Hard, 10, 15, 0, 0.0f, 0.0f, {S, H}},
        {GameMode::Time, DifficultLevel::Normal, 5, 5, 3, 135.0f, 0.0f, {H, T, S}},
        {GameMode::Time, DifficultLevel::Hard, 5, 5, 3, 0.0f, 0.0f, {H, T, S}},
        {GameMode::Challenge, DifficultLevel::Normal, 6, 3, 0, 240.0f, 240.0f, {S, H}},
        {GameMode::Challenge, DifficultLevel::Hard, 10, 5, 0, 360.0f, 360.0f, {S, H}},
        {GameMode::Survival, DifficultLevel::Normal, 3, 3, 0, 480.0f, 480.0f, {S, H}},
        {GameMode::Survival, DifficultLevel::Hard, 6, 6, 0, 720.0f, 720.0f, {S, H}},
    };
    for (const Case& c : cases) {
        const std::string name = Settings::BestScoreKey(c.mode, c.difficulty);
        // The listener has to exist before StartMode, because the events under test are raised
        // during the start. A new one for each case keeps the previous case's events out of the
        // order.
        CounterEvents events;
        GameManager* m = StartMode(c.mode, c.difficulty);
        EXPECT_EQ(m->ShuffeNum(), c.shuffe) << name;
        EXPECT_EQ(m->SearchNum(), c.search) << name;
        EXPECT_EQ(m->TimeNum(), c.time) << name;
        EXPECT_FLOAT_EQ(m->matchTime, c.matchTime) << name;
        EXPECT_FLOAT_EQ(m->remainTime, c.remainTime) << name;
        EXPECT_EQ(m->gameMode, c.mode) << name;
        EXPECT_EQ(m->CurrentState(), GameState::EnterLevel) << name;
        std::vector<EventType> order;
        for (const auto& e : events.events) order.push_back(e.type);
        EXPECT_EQ(order, c.order) << name;
        // The manager is destroyed before the next case starts another one, so two games are not
        // alive on the same engine and view.
        host::DestroyImmediate(m->gameObject());
    }
}

// The second pair is played on the same board, so the test covers the running totals as well as a
// single removal: 2 + 2 gives a score of 4.
TEST_F(ModeManagersTest, EveryRemovedPairScoresTwoPoints) {
    for (GameMode mode : {GameMode::Leisure, GameMode::Time, GameMode::Challenge, GameMode::Survival}) {
        GameManager* m = StartMode(mode, DifficultLevel::Normal);
        ASSERT_TRUE(PlayPair(*m));
        ASSERT_TRUE(PlayPair(*m));
        EXPECT_EQ(m->score, 4) << GameModeName(mode);
        // A Normal board is 7 x 12 with an empty border, which leaves 5 x 10 = 50 tiles or 25
        // pairs; two removals leave 23.
        EXPECT_EQ(m->pairNum, 23) << GameModeName(mode);
        host::DestroyImmediate(m->gameObject());
    }
}

// The pair count decides that a level is cleared, and it comes before the stuck check. The shuffle
// items from the start are still unspent here, so the opposite order would spend one and give
// ResetMap instead of EndLevel.
TEST_F(ModeManagersTest, ClearingTheLastPairEndsTheLevelInEveryModeEvenWithTilesStuck) {
    for (GameMode mode : {GameMode::Leisure, GameMode::Time, GameMode::Challenge, GameMode::Survival}) {
        GameManager* m = StartMode(mode, DifficultLevel::Normal);
        Place(*m, OnePairThenStuck(7, 12));
        // Set after Place so that the count and the tiles disagree: the count drops to 0 while the
        // crossed block is still on the board.
        m->pairNum = 1;  // the count says this is the last pair
        ASSERT_TRUE(PlayPair(*m));
        EXPECT_EQ(m->CurrentState(), GameState::EndLevel) << GameModeName(mode);
        host::DestroyImmediate(m->gameObject());
    }
}

// Each mode goes through both outcomes in one game: the first stuck board spends the only shuffle
// item and is dealt again, and the second finds none left and loses. Time is the mode that delays
// the loss.
TEST_F(ModeManagersTest, StuckBoardWithAShuffleItemIsReshuffledAfterTwoSecondsThenEndsWithoutOne) {
    for (GameMode mode : {GameMode::Leisure, GameMode::Challenge, GameMode::Survival, GameMode::Time}) {
        const std::string name(GameModeName(mode));
        GameManager* m = StartMode(mode, DifficultLevel::Normal);
        // Exactly one item, whatever the mode starts with, so the first stuck board can be rescued
        // and the second cannot.
        m->SetShuffeNum(1);
        Place(*m, OnePairThenStuck(7, 12));
        ASSERT_TRUE(PlayPair(*m));
        EXPECT_EQ(m->ShuffeNum(), 0) << name;
        EXPECT_EQ(m->CurrentState(), GameState::ResetMap) << name;
        EXPECT_EQ(*m->matrix, game_test::StuckBoard(7, 12)) << name << ": nothing moves during the notice";
        // The steps of 1.9 and 0.2 seconds bracket the 2-second notice: at 1.9 it is still up, at
        // 2.1 it is over.
        engine_.StepSeconds(1.9);
        EXPECT_EQ(m->CurrentState(), GameState::ResetMap) << name;
        engine_.StepSeconds(0.2);
        EXPECT_EQ(m->CurrentState(), GameState::EnterLevel) << name;
        // The reshuffled board has to be playable, and the manager's stored pair has to be filled
        // again along with the matrix.
        EXPECT_FALSE(m->currentPairCellIds.empty()) << name;
        EXPECT_FALSE(CoreGame::GetAvailablePair(*m->matrix).empty()) << name;

        // Stuck again, no item left.
        Place(*m, OnePairThenStuck(7, 12));
        // The view is shared by all four modes in this loop, so its dialog counter keeps growing
        // and only the difference belongs to this game.
        const int losesBefore = view_.loseDialogs;
        ASSERT_TRUE(PlayPair(*m));
        // The other modes reach EndGame within the PlayPair call. Time stays in EnterLevel for 2
        // seconds first, checked on both sides at 1.9 and 2.1 seconds.
        if (mode == GameMode::Time) {
            EXPECT_EQ(m->CurrentState(), GameState::EnterLevel) << name << ": play goes on during the wait";
            engine_.StepSeconds(1.9);
            EXPECT_EQ(m->CurrentState(), GameState::EnterLevel) << name;
            engine_.StepSeconds(0.2);
        }
        EXPECT_EQ(m->CurrentState(), GameState::EndGame) << name;
        EXPECT_EQ(view_.loseDialogs, losesBefore + 1) << name;
        host::DestroyImmediate(m->gameObject());
    }
}

// With a stored best of 3, the first pair brings the score to 2 and leaves it alone, and the
// second brings it to 4 and replaces it at once, without waiting for the game to end.
TEST_F(ModeManagersTest, TimeModeRunsNoClockAndRaisesBestScoreDuringPlay) {
    host::Prefs::SetInt("bestscore", 3);
    auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal);
    const float before = m->remainTime;
    ASSERT_TRUE(PlayPair(*m));
    EXPECT_EQ(host::Prefs::GetInt("bestscore", 0), 3);
    ASSERT_TRUE(PlayPair(*m));
    EXPECT_EQ(host::Prefs::GetInt("bestscore", 0), 4) << "rises as soon as the score passes it";
    // Five seconds of frames would show a running clock either as a changed remainTime or as a bar
    // update; neither may happen.
    engine_.StepSeconds(5.0);
    EXPECT_FLOAT_EQ(m->remainTime, before);
    EXPECT_TRUE(view_.bars.empty());
}

// The bar shows the fraction of time left, 230 / 240 or about 0.958 after ten seconds. The
// tolerance of 0.05 seconds allows for about three frames of rounding at 60 frames a second.
TEST_F(ModeManagersTest, ChallengeClockRunsPerLevelAndStopsWhilePaused) {
    auto* m = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal);
    engine_.StepSeconds(10.0);
    EXPECT_NEAR(m->remainTime, 230.0f, 0.05f);
    ASSERT_FALSE(view_.bars.empty());
    EXPECT_NEAR(view_.bars.back(), 230.0f / 240.0f, 0.001f);
    m->isPause = true;
    engine_.StepSeconds(3.0);
    EXPECT_NEAR(m->remainTime, 230.0f, 0.05f);
    m->isPause = false;
    // The clock stands at about 230 here, so a value of 240 afterwards can only come from the
    // level change refilling it.
    m->ClickonNext();
    EXPECT_FLOAT_EQ(m->remainTime, 240.0f) << "each level starts with the full clock";
}

// Unlike Challenge, going to the next level keeps what is left: 480 - 10 = 470 seconds on level 2.
TEST_F(ModeManagersTest, SurvivalClockCarriesAcrossLevels) {
    auto* m = Start<SurvivalModeManager>(GameMode::Survival, DifficultLevel::Normal);
    engine_.StepSeconds(10.0);
    m->ClickonNext();
    EXPECT_EQ(m->level, 2);
    EXPECT_NEAR(m->remainTime, 470.0f, 0.05f);
    // The clock also runs while a pair is animated or a reshuffle notice is up.
    m->RequestState(GameState::Matching);
    engine_.StepSeconds(1.0);
    EXPECT_NEAR(m->remainTime, 469.0f, 0.05f);
}

// Both clocked modes must end once even though frames keep coming after the clock is empty.
// Repeats would show in three places: the lose dialog, the lose sound and the stored best score.
TEST_F(ModeManagersTest, ClockThatRunsOutEndsTheGameOnce) {
    CreateSoundHolder();
    // The sound count carries over from Challenge to Survival, so each pass expects one more than
    // the last.
    int lostBefore = 0;
    for (GameMode mode : {GameMode::Challenge, GameMode::Survival}) {
        const std::string name(GameModeName(mode));
        GameManager* m = StartMode(mode, DifficultLevel::Normal);
        host::Prefs::SetInt(Settings::BestScoreKey(mode, DifficultLevel::Normal), 0);
        m->score = 8;
        // A frame lasts about 0.0167 seconds, so 0.02 survives the first frame and runs out in the
        // second.
        m->remainTime = 0.02f;
        const int loses = view_.loseDialogs;
        engine_.StepFrames(2);
        EXPECT_EQ(m->CurrentState(), GameState::EndGame) << name;
        EXPECT_EQ(host::Prefs::GetInt(Settings::BestScoreKey(mode, DifficultLevel::Normal), 0), 8) << name;
        // The score is raised after the end as a probe: if the end were handled again during the
        // next two seconds, the stored best would become 20 instead of staying at 8.
        m->score = 20;
        engine_.StepSeconds(2.0);
        EXPECT_EQ(view_.loseDialogs, loses + 1) << name;
        EXPECT_EQ(Played("lose"), lostBefore + 1) << name;
        lostBefore = Played("lose");
        EXPECT_EQ(host::Prefs::GetInt(Settings::BestScoreKey(mode, DifficultLevel::Normal), 0), 8)
            << name << ": one best-score update";
        host::DestroyImmediate(m->gameObject());
    }
}

// Two timers overlap here: the clock has at most one second left while the notice lasts two. After
// 1.5 seconds the clock has ended the game with the notice still pending, and the next second
// carries play past the notice's end, where it must not deal a new board.
TEST_F(ModeManagersTest, GameEndedByTheClockStaysOverThroughAPendingRemovalOrNotice) {
    auto* m = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal);
    // One item is needed for the stuck board to open the notice; with none the game would be lost
    // at once.
    m->SetShuffeNum(1);
    Place(*m, OnePairThenStuck(7, 12));
    m->remainTime = 1.0f;
    ASSERT_TRUE(PlayPair(*m));  // stuck: the 2-second notice starts
    ASSERT_EQ(m->CurrentState(), GameState::ResetMap);
    engine_.StepSeconds(1.5);  // the clock runs out during the notice
    ASSERT_EQ(m->CurrentState(), GameState::EndGame);
    engine_.StepSeconds(1.0);  // the notice ends
    EXPECT_EQ(m->CurrentState(), GameState::EndGame) << "a finished game does not come back to play";
    EXPECT_EQ(*m->matrix, game_test::StuckBoard(7, 12));

    // A removal whose animation outlives the game checks nothing afterwards.
    m->CheckGameState();
    EXPECT_EQ(m->CurrentState(), GameState::EndGame);
    EXPECT_EQ(view_.loseDialogs, 1);
}

// A lost game is a level's end for the ads as a won one is: its level-failed action is reported
// once, with the level, whichever mode lost it.
TEST_F(ModeManagersTest, ALostGameReportsItsLevelFailedActionOnce) {
    test_support::RecordingOrchestrator ads;
    auto* c = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal);
    // Cleared after the start, so that whatever starting the game reported stays out of the exact
    // comparison below.
    ads.calls.clear();
    c->remainTime = 0.02f;
    // The clock is empty after about two frames; the rest of the second gives a repeated report
    // time to appear.
    engine_.StepSeconds(1.0);
    ASSERT_EQ(c->CurrentState(), GameState::EndGame);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"action Lvl_Fail 1"}));
    host::DestroyImmediate(c->gameObject());

    auto* s = Start<SurvivalModeManager>(GameMode::Survival, DifficultLevel::Hard);
    ads.calls.clear();
    // A level other than 1 shows that the action carries the level being played and not a
    // constant.
    s->level = 3;
    s->remainTime = 0.02f;
    engine_.StepSeconds(1.0);
    ASSERT_EQ(s->CurrentState(), GameState::EndGame);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"action Lvl_Fail 3"}));
}

// forlife after a clock-out gives a fresh board: Challenge's comes with a full clock that runs
// and can end the game again; Survival's carries the empty clock, which does not end it twice
// but runs again once time is bought.
TEST_F(ModeManagersTest, ClockAfterForlifeRunsOnAFullClockAndEndsOncePerClockOut) {
    auto* c = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal);
    c->remainTime = 0.02f;
    engine_.StepFrames(2);
    ASSERT_EQ(c->CurrentState(), GameState::EndGame);
    c->forlife();
    ASSERT_EQ(c->CurrentState(), GameState::EnterLevel);
    // The replayed board begins at 240, so one second of play leaves 239; a clock left stopped by
    // the earlier end would still read 240.
    engine_.StepSeconds(1.0);
    EXPECT_NEAR(c->remainTime, 239.0f, 0.05f) << "the clock of the replayed board runs";
    c->remainTime = 0.02f;
    engine_.StepSeconds(1.0);
    EXPECT_EQ(c->CurrentState(), GameState::EndGame);
    EXPECT_EQ(view_.loseDialogs, 2) << "one end per clock-out";
    host::DestroyImmediate(c->gameObject());

    auto* s = Start<SurvivalModeManager>(GameMode::Survival, DifficultLevel::Normal);
    s->remainTime = 0.02f;
    engine_.StepFrames(2);
    ASSERT_EQ(s->CurrentState(), GameState::EndGame);
    s->forlife();
    // Survival resumes with its clock still at zero. Two seconds of frames must leave it in
    // EnterLevel with one dialog added to Challenge's two, which makes three.
    engine_.StepSeconds(2.0);
    EXPECT_EQ(s->CurrentState(), GameState::EnterLevel);
    EXPECT_EQ(view_.loseDialogs, 3);
    s->remainTime += 5.0f;  // time bought on the Survival screen
    // Starting from zero, 5 bought seconds less 4 played leave 1. Had the empty clock gone on
    // counting below zero during the earlier two seconds, less would be left.
    engine_.StepSeconds(4.0);
    EXPECT_NEAR(s->remainTime, 1.0f, 0.05f) << "bought time runs";
    engine_.StepSeconds(2.0);
    EXPECT_EQ(s->CurrentState(), GameState::EndGame);
    EXPECT_EQ(view_.loseDialogs, 4);
}

// The Time mode's 2-second end re-checks the board: something that made it playable during the
// wait keeps the game going.
TEST_F(ModeManagersTest, TimeStuckEndIsDroppedWhenTheBoardBecamePlayableDuringTheWait) {
    struct Case {
        const char* name;
        std::function<void(GameManager&)> during;
    };
    for (const Case& c : {Case{"forlife gives a new board", [](GameManager& m) { m.forlife(); }},
                          Case{"a shuffle item arrives", [](GameManager& m) { m.SetShuffeNum(1); }}}) {
        auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal);
        // Without an item the stuck board starts the delayed end rather than the reshuffle notice.
        m->SetShuffeNum(0);
        Place(*m, OnePairThenStuck(7, 12));
        ASSERT_TRUE(PlayPair(*m)) << c.name;
        // The change comes 0.5 seconds into the wait, and the following 2 seconds reach 2.5, past
        // the moment the end was due.
        engine_.StepSeconds(0.5);
        c.during(*m);
        engine_.StepSeconds(2.0);
        EXPECT_EQ(m->CurrentState(), GameState::EnterLevel) << c.name;
        EXPECT_EQ(view_.loseDialogs, 0) << c.name;
        host::DestroyImmediate(m->gameObject());
    }
}

// At 2 points a pair, 8000 points take 4000 pairs. The same two cells are filled again before each
// removal, and DoPair is called without stepping the engine, so the loop costs no frames.
TEST_F(ModeManagersTest, LeisureBuysAShuffleItemWithEveryEightThousandPoints) {
    auto* m = Start<LeisureModeManager>(GameMode::Leisure, DifficultLevel::Normal);
    const int shuffles = m->ShuffeNum();
    for (int i = 0; i < 4000; ++i) {
        (*m->matrix)(1, 1) = 4;
        (*m->matrix)(1, 2) = 4;
        m->DoPair(Cell(1, 1), Cell(1, 2));
        if (i == 0) {
            ASSERT_FALSE(view_.bars.empty());
            EXPECT_FLOAT_EQ(view_.bars.back(), 2.0f / 8000.0f);
        }
        // Index 3998 is the 3999th pair, at 7998 points: the last moment at which no item may have
        // been given.
        if (i == 3998) {
            EXPECT_EQ(m->ShuffeNum(), shuffles);
        }
    }
    EXPECT_EQ(m->ShuffeNum(), shuffles + 1);
    // Buying the item empties the balance and with it the bar, while the score keeps its full
    // 8000.
    EXPECT_EQ(m->balancePoint, 0);
    EXPECT_EQ(m->score, 8000);
    EXPECT_FLOAT_EQ(view_.bars.back(), 0.0f);
}

TEST_F(ModeManagersTest, TimeModeButtonsDriveTheirPanels) {
    CreateSoundHolder();
    auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal);
    EXPECT_EQ(TimeModeManager::instance(), m);
    auto* popup = host::GameObject::Create("SearchPopups");
    m->SearchPopups = popup->handle();
    m->ClickOnExit();
    EXPECT_FALSE(popup->activeSelf());
    m->ClickOnNext();
    EXPECT_EQ(m->level, 2);
    // A frame is stepped before the sounds are counted; the two button calls together give one
    // click.
    engine_.Step();
    EXPECT_EQ(Played("click"), 1);
}

}  // namespace
