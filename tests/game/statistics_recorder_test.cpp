// The statistics a game keeps as it runs: played games of every mode on both boards (a won round,
// a lost game, hints and shuffles), and a saved game resumed as the same game.
#include "game/statistics_recorder.hpp"

#include "game/challenge_mode_manager.hpp"
#include "game/daily_challenge.hpp"
#include "game/leisure_mode_manager.hpp"
#include "game/statistics.hpp"
#include "game/survival_mode_manager.hpp"
#include "game/time_mode_manager.hpp"
#include "game_test_support.hpp"

namespace {

using game_test::GameFlowTest;

class StatisticsRecorderTest : public GameFlowTest {
protected:
    GameManager* StartMode(GameMode mode, DifficultLevel board, bool saved = false) {
        switch (mode) {
            case GameMode::Leisure: return Start<LeisureModeManager>(mode, board, saved);
            case GameMode::Time: return Start<TimeModeManager>(mode, board, saved);
            case GameMode::Challenge: return Start<ChallengeModeManager>(mode, board, saved);
            case GameMode::Survival: return Start<SurvivalModeManager>(mode, board, saved);
        }
        return nullptr;
    }

    // The level's board replaced by a single pair, `frames` frames of play, then that pair removed:
    // the level is cleared after (frames + 18) / 60 seconds of play.
    void ClearLevel(GameManager& m, int frames) {
        Place(m, game_test::Board(m.row, m.col, {{1, 1, 7}, {1, 2, 7}}));
        engine_.StepFrames(frames);
        ASSERT_TRUE(PlayPair(m));
        ASSERT_EQ(m.CurrentState(), GameState::EndLevel);
    }

    // One pair that leaves the crossed block: removing it gets the board stuck.
    void PlayIntoStuckBoard(GameManager& m) {
        BoardMatrix b = game_test::StuckBoard(m.row, m.col);
        b(1, 1) = 7;
        b(1, 2) = 7;
        Place(m, b);
        ASSERT_TRUE(PlayPair(m));
    }
};

TEST_F(StatisticsRecorderTest, AWonRoundALostGameHintsAndShufflesInEveryModeOnBothBoards) {
    struct Case {
        GameMode mode;
        DifficultLevel board;
        std::optional<std::int32_t> bestTime;
        std::int32_t playSeconds;
    };
    // The won round: five levels of 618 frames (51.5 s). The lost game: 300 frames, its pair (18),
    // the reshuffle notice (130), its last pair (18), and in the Time mode the 2 s wait before its end.
    const Case cases[] = {
        {GameMode::Leisure, DifficultLevel::Normal, std::nullopt, 58},
        {GameMode::Leisure, DifficultLevel::Hard, std::nullopt, 58},
        {GameMode::Time, DifficultLevel::Normal, std::nullopt, 60},
        {GameMode::Time, DifficultLevel::Hard, std::nullopt, 60},
        {GameMode::Challenge, DifficultLevel::Normal, 51, 58},  // the fastest round
        {GameMode::Challenge, DifficultLevel::Hard, 51, 58},
        {GameMode::Survival, DifficultLevel::Normal, 7, 58},  // the longest game: the lost one
        {GameMode::Survival, DifficultLevel::Hard, 7, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Settings::BestScoreKey(c.mode, c.board));
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());

        // A round of five levels won, with a hint and a shuffle on its first level; the game is
        // then left (restarted), neither lost nor ended.
        GameManager* m = StartMode(c.mode, c.board);
        for (int level = 1; level <= GameManager::kLevelCount; ++level) {
            if (level == 1) {
                m->decreaseSearchNum();
                ASSERT_TRUE(m->SpendShuffle());
            }
            ClearLevel(*m, 600);
            if (level < GameManager::kLevelCount) m->ClickonNext();
        }
        EXPECT_EQ(m->score, 10);
        host::DestroyImmediate(m->gameObject());

        // A new game lost: stuck once with a shuffle left (the game spends it), then stuck without.
        m = StartMode(c.mode, c.board);
        m->SetShuffeNum(1);
        engine_.StepFrames(300);
        PlayIntoStuckBoard(*m);
        ASSERT_EQ(m->CurrentState(), GameState::ResetMap);
        engine_.StepFrames(130);
        ASSERT_EQ(m->CurrentState(), GameState::EnterLevel);
        m->SetShuffeNum(0);
        PlayIntoStuckBoard(*m);
        if (c.mode == GameMode::Time) engine_.StepFrames(130);
        ASSERT_EQ(m->CurrentState(), GameState::EndGame);
        // Nothing counts after the end: a later pair or frame of the finished game.
        engine_.StepFrames(120);

        ModeFigures expected;
        expected.started = 2;
        expected.won = 1;
        expected.lost = 1;
        expected.bestScore = 10;
        expected.bestTime = c.bestTime;
        expected.pairs = 7;
        expected.playSeconds = c.playSeconds;
        expected.hints = 1;
        expected.shuffles = 2;
        EXPECT_EQ(Statistics::Read(c.mode, c.board), expected);
        // The other board of the mode and the other modes saw nothing.
        const DifficultLevel other = c.board == DifficultLevel::Normal ? DifficultLevel::Hard : DifficultLevel::Normal;
        EXPECT_EQ(Statistics::Read(c.mode, other), ModeFigures{});
        host::DestroyImmediate(m->gameObject());
    }
}

TEST_F(StatisticsRecorderTest, AResumedGameIsTheSameGameItsRoundTimedAcrossTheSaveAndAWonGameIsNotLost) {
    GameManager* m = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal);
    for (int level = 1; level <= 3; ++level) {
        ClearLevel(*m, 600);
        m->ClickonNext();
    }
    engine_.StepFrames(60);
    host::DestroyImmediate(m->gameObject());  // leaving the screen saves the game

    m = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal, true);
    ASSERT_EQ(m->level, 4);
    ClearLevel(*m, 600);
    m->ClickonNext();
    ClearLevel(*m, 600);
    ModeFigures f = Statistics::Read(GameMode::Challenge, DifficultLevel::Normal);
    EXPECT_EQ(f.started, 1);
    EXPECT_EQ(f.won, 1);
    EXPECT_EQ(f.bestTime, 52);  // (5 x 618 + 60) frames, both sessions of the round
    EXPECT_EQ(f.pairs, 5);

    // The round's win was saved with the game; the game goes on, is resumed again and ends.
    host::DestroyImmediate(m->gameObject());
    m = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal, true);
    ASSERT_EQ(m->level, 1);  // the next round
    m->SetShuffeNum(0);
    PlayIntoStuckBoard(*m);
    ASSERT_EQ(m->CurrentState(), GameState::EndGame);
    f = Statistics::Read(GameMode::Challenge, DifficultLevel::Normal);
    EXPECT_EQ(f.started, 1);
    EXPECT_EQ(f.won, 1);
    EXPECT_EQ(f.lost, 0);
    EXPECT_EQ(f.bestScore, 12);
    // The finished game leaves no tally in its save area.
    EXPECT_FALSE(host::Prefs::HasKey("StatsGameWon0"));
    host::DestroyImmediate(m->gameObject());
}

TEST_F(StatisticsRecorderTest, TheDailyChallengeCountsInNoModesFigures) {
    // A daily attempt lost, then one cleared the next day: Challenge rules on the Normal board,
    // yet the Challenge figures stay empty.
    for (const char* day : {"2027-01-02", "2027-01-03"}) {
        const DailyChallenge::Day d = *DailyChallenge::ParseDay(day);
        DailyChallenge::Store(*DailyChallenge::Begin(d, DailyChallenge::Load()));
        Settings::SetSaveMode(DailyChallenge::kSaveArea);
        auto* m = Create<ChallengeModeManager>();
        m->PlayDaily(d);
        m->Initialize(game_test::Options(DailyChallenge::kMode, DailyChallenge::kBoard, false), nullptr);
        m->decreaseSearchNum();
        ASSERT_TRUE(m->SpendShuffle());
        engine_.StepFrames(120);
        if (std::string(day) == "2027-01-02") {
            m->SetShuffeNum(0);
            PlayIntoStuckBoard(*m);
        } else {
            ClearLevel(*m, 60);
        }
        host::DestroyImmediate(m->gameObject());
    }
    EXPECT_EQ(DailyChallenge::Load().streak, 2);
    for (GameMode mode : Statistics::kModes)
        for (DifficultLevel board : Statistics::kBoards) EXPECT_EQ(Statistics::Read(mode, board), ModeFigures{});
}

}  // namespace
