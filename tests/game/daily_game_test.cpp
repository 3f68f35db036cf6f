// The daily challenge's game: a Challenge game on the Normal board whose boards come from the day's
// seed, that ends its attempt after one level (or when lost or left), records its score as the
// attempt's and touches neither the saved games nor the mode's best score.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/challenge_mode_manager.hpp"
#include "game/daily_challenge.hpp"
#include "game/game_event_log.hpp"
#include "game_test_support.hpp"

namespace {

using game_test::GameFlowTest;
using Day = DailyChallenge::Day;

// Keeps the daily results and counts the game-over events, so a test can tell an attempt reported
// once from one reported twice or not at all.
class RecordingEventLog : public IGameEventLog {
public:
    struct Daily {
        std::string day;
        int score, streak;
        std::string result;
    };
    std::vector<Daily> daily;
    int gameOvers = 0;

    void GameStarted(GameMode, DifficultLevel, bool) override {}
    void LevelCompleted(GameMode, DifficultLevel, int, int) override {}
    void GameOver(GameMode, DifficultLevel, int, int) override { ++gameOvers; }
    void DailyChallengePlayed(const std::string& d, int score, int streak, const std::string& result) override {
        daily.push_back({d, score, streak, result});
    }
};

class DailyGameTest : public GameFlowTest {
protected:
    // The log is a member and therefore already built when this body runs. The destructor body
    // unregisters it while it is still alive, so nothing can be reported to a destroyed log during
    // the base fixture's teardown.
    DailyGameTest() { IGameEventLog::Register(&log_); }
    ~DailyGameTest() override { IGameEventLog::Unregister(&log_); }

    // The text has to be a real date in the form 2027-01-02; the result is dereferenced without a
    // check.
    static Day D(const char* text) { return *DailyChallenge::ParseDay(text); }

    // The daily game of `day` with its attempt begun in the store, as the daily screen starts it.
    ChallengeModeManager* StartDaily(Day day) {
        // Begin refuses a day at or before the latest one played, so a test that starts the same
        // day twice has to clear the store in between.
        const std::optional<DailyRecord> begun = DailyChallenge::Begin(day, DailyChallenge::Load());
        EXPECT_TRUE(begun);
        if (begun) DailyChallenge::Store(*begun);
        Settings::SetSaveMode(DailyChallenge::kSaveArea);
        auto* m = Create<ChallengeModeManager>();
        // Has to precede Initialize, which deals the first board: the day must be known by then
        // for the board to come from its seed.
        m->PlayDaily(day);
        m->Initialize(game_test::Options(DailyChallenge::kMode, DailyChallenge::kBoard, false), nullptr);
        return m;
    }

    // Every key of the store that holds a saved game of the eight areas, or a mode's best score.
    std::vector<std::string> SavedGameKeys() {
        // The area number is appended to the base key, as in MATRIX0, while best scores have one
        // key per mode and board. An empty result means that neither kind was written.
        std::vector<std::string> found;
        for (int area = 0; area < 8; ++area)
            for (auto base : {Settings::kScoreKey, Settings::kMatrixKey, Settings::kHasSaveKey, Settings::kLevelKey})
                if (host::Prefs::HasKey(std::string(base) + std::to_string(area)))
                    found.push_back(std::string(base) + std::to_string(area));
        for (GameMode mode : {GameMode::Leisure, GameMode::Time, GameMode::Challenge, GameMode::Survival})
            for (DifficultLevel board : {DifficultLevel::Normal, DifficultLevel::Hard})
                if (host::Prefs::HasKey(Settings::BestScoreKey(mode, board)))
                    found.push_back(Settings::BestScoreKey(mode, board));
        return found;
    }

    RecordingEventLog log_;
};

TEST_F(DailyGameTest, TheDaysBoardIsTheSameWhateverTheHostsSeedAndAnotherDayGetsAnother) {
    host::Random::Seed(1);
    ChallengeModeManager* first = StartDaily(D("2027-01-02"));
    // A copy, because the manager and its matrix are destroyed before the comparison.
    const BoardMatrix board = *first->matrix;
    EXPECT_TRUE(first->IsDaily());
    EXPECT_TRUE(first->Snapshot().isDaily);
    host::DestroyImmediate(first->gameObject());

    // Removes the daily record too; without that, Begin would refuse a second attempt at
    // 2027-01-02.
    host::Prefs::DeleteAll();  // another player
    host::Random::Seed(999);
    ChallengeModeManager* second = StartDaily(D("2027-01-02"));
    EXPECT_EQ(second->matrix->values(), board.values());
    host::DestroyImmediate(second->gameObject());

    ChallengeModeManager* nextDay = StartDaily(D("2027-01-03"));
    // No clearing is needed before this start, since the 3rd comes after the 2nd.
    EXPECT_NE(nextDay->matrix->values(), board.values());
    host::DestroyImmediate(nextDay->gameObject());

    // A game that is not the daily one draws from the host's generator as before.
    host::Random::Seed(1);
    auto* plain = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal);
    EXPECT_FALSE(plain->IsDaily());
    EXPECT_NE(plain->matrix->values(), board.values());
}

TEST_F(DailyGameTest, AClearedBoardEndsTheAttemptWithTheSecondsLeftAddedAndStopsTheClock) {
    ChallengeModeManager* m = StartDaily(D("2027-01-02"));
    // Takes time off the 240-second Challenge clock before the first pair, so the bonus cannot be
    // the full clock.
    engine_.StepSeconds(10.0);
    int pairs = 0;
    while (m->CurrentState() != GameState::EndLevel && PlayPair(*m)) ++pairs;
    ASSERT_EQ(m->CurrentState(), GameState::EndLevel);
    EXPECT_EQ(pairs, 25);
    EXPECT_EQ(m->DailyEnded(), GameManager::DailyEnd::Cleared);
    const int bonus = m->DailyTimeBonus();
    // With 240 seconds at the start and 10 gone, less than 230 whole seconds are expected; the
    // bounds accept 201 to 229.
    EXPECT_GT(bonus, 200);
    EXPECT_LT(bonus, 230);
    // 25 pairs at 2 points each make 50, and the bonus is added on top.
    EXPECT_EQ(m->score, 50 + bonus);
    EXPECT_EQ(view_.dailyResults, 1);
    EXPECT_EQ(view_.loseDialogs, 0);
    const float left = m->remainTime;
    // Longer than the whole 240-second clock, so a clock still running would reach zero here.
    engine_.StepSeconds(300.0);
    EXPECT_EQ(m->remainTime, left) << "the clock stops with the attempt";
    EXPECT_EQ(m->CurrentState(), GameState::EndLevel) << "no next level, no clock-out";

    const DailySummary s = DailyChallenge::SummaryOf(D("2027-01-02"), DailyChallenge::Load());
    EXPECT_EQ(s.score, 50 + bonus);
    EXPECT_EQ(s.bestScore, 50 + bonus);
    ASSERT_EQ(log_.daily.size(), 1u);
    EXPECT_EQ(log_.daily[0].day, "2027-01-02");
    EXPECT_EQ(log_.daily[0].score, 50 + bonus);
    EXPECT_EQ(log_.daily[0].streak, 1);
    EXPECT_EQ(log_.daily[0].result, "cleared");
    // Destroying the manager is how a player leaves. For an attempt still running this reports
    // "left", so the count must stay at one.
    host::DestroyImmediate(m->gameObject());
    EXPECT_EQ(log_.daily.size(), 1u) << "an ended attempt is not left again";
    EXPECT_EQ(SavedGameKeys(), std::vector<std::string>{});
}

TEST_F(DailyGameTest, ALostAttemptKeepsItsPointsAndRaisesNoModesBest) {
    ChallengeModeManager* m = StartDaily(D("2027-01-02"));
    ASSERT_TRUE(PlayPair(*m));
    ASSERT_TRUE(PlayPair(*m));
    // Less than one frame of 1/60 s (about 0.0167), so the clock runs out within the two frames
    // stepped next.
    m->remainTime = 0.01f;
    engine_.StepFrames(2);
    ASSERT_EQ(m->CurrentState(), GameState::EndGame);
    EXPECT_EQ(m->DailyEnded(), GameManager::DailyEnd::Lost);
    // Two pairs at 2 points each.
    EXPECT_EQ(m->score, 4) << "no time bonus for a lost board";
    EXPECT_EQ(view_.dailyResults, 1);
    EXPECT_EQ(view_.loseDialogs, 0) << "the daily result stands in for the lose pop-up";
    EXPECT_EQ(log_.gameOvers, 1);
    EXPECT_EQ(DailyChallenge::Load().lastScore, 4);
    ASSERT_EQ(log_.daily.size(), 1u);
    EXPECT_EQ(log_.daily[0].result, "lost");
    EXPECT_EQ(SavedGameKeys(), std::vector<std::string>{}) << "ChallengeNormal's best stays as it was";
}

TEST_F(DailyGameTest, SavingRecordsTheScoreSoFarAndLeavingEndsTheAttemptWithIt) {
    // The player's own Challenge game on the Normal board, saved in its area.
    Settings::SetSaveMode(4);
    Settings::SetHasSave(1);
    Settings::SetScore(120);
    // Far above what two pairs can score. The keys are compared as a set at the end and the values
    // separately, so both a new key and a changed value would be noticed.
    host::Prefs::SetInt(Settings::BestScoreKey(GameMode::Challenge, DifficultLevel::Normal), 300);
    const std::vector<std::string> before = SavedGameKeys();

    ChallengeModeManager* m = StartDaily(D("2027-01-02"));
    ASSERT_TRUE(PlayPair(*m));
    const int saves = store_->saveCount();
    m->OnApplicationPause(true);
    EXPECT_GT(store_->saveCount(), saves) << "the score so far is flushed";
    // One pair so far, 2 points; the second pair brings the record to 4 when the game is left.
    EXPECT_EQ(DailyChallenge::Load().lastScore, 2);
    EXPECT_EQ(m->DailyEnded(), GameManager::DailyEnd::None) << "a pause does not end the attempt";
    ASSERT_TRUE(PlayPair(*m));
    host::DestroyImmediate(m->gameObject());  // home: the screen goes

    EXPECT_EQ(DailyChallenge::Load().lastScore, 4);
    ASSERT_EQ(log_.daily.size(), 1u);
    EXPECT_EQ(log_.daily[0].result, "left");
    EXPECT_EQ(view_.dailyResults, 0);
    EXPECT_EQ(SavedGameKeys(), before);
    // StartDaily switched to the daily area, so the player's own area has to be selected again
    // before its values are read.
    Settings::SetSaveMode(4);
    EXPECT_EQ(Settings::Score(), 120);
    EXPECT_EQ(Settings::HasSave(), 1);
    EXPECT_EQ(host::Prefs::GetInt(Settings::BestScoreKey(GameMode::Challenge, DifficultLevel::Normal)), 300);
}

}  // namespace
