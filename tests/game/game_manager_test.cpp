// The game manager's start, level cycle, counters, saving and resuming, driven frame by frame
// on the null backend with a recording board view.
#include "game/game_manager.hpp"

#include <limits>

#include "game/challenge_mode_manager.hpp"
#include "game/counter_limits.hpp"
#include "game/leisure_mode_manager.hpp"
#include "game/survival_mode_manager.hpp"
#include "game/time_mode_manager.hpp"
#include "game/stored_int_array.hpp"
#include "game_test_support.hpp"
#include "support/recording_orchestrator.hpp"

namespace {

using game_test::CounterEvents;
using game_test::GameFlowTest;
using E = CounterEvents::Event;
using Drosk::EventType;

class GameManagerTest : public GameFlowTest {
protected:
    // The manager of `mode` on the Normal board, new or resumed.
    GameManager* StartMode(GameMode mode, bool saved = false) {
        // Each mode has its own manager class, and the class has to match the mode passed in the
        // options. Tests that loop over modes use the common base pointer returned here.
        switch (mode) {
            case GameMode::Leisure: return Start<LeisureModeManager>(mode, DifficultLevel::Normal, saved);
            case GameMode::Time: return Start<TimeModeManager>(mode, DifficultLevel::Normal, saved);
            case GameMode::Challenge: return Start<ChallengeModeManager>(mode, DifficultLevel::Normal, saved);
            case GameMode::Survival: return Start<SurvivalModeManager>(mode, DifficultLevel::Normal, saved);
        }
        // Reached only for a value outside the four modes; callers dereference the result without
        // a check.
        return nullptr;
    }
};

TEST_F(GameManagerTest, NewGameOnEachBoardStartsAtLevelOneInEnterLevel) {
    struct Case {
        DifficultLevel difficulty;
        int rows, cols, pairs;
    };
    // The outer ring of cells holds no tiles. A 7 by 12 board therefore has 5 x 10 = 50 tiles, or
    // 25 pairs, and a 12 by 10 board has 10 x 8 = 80 tiles, or 40 pairs.
    for (const Case& c : {Case{DifficultLevel::Normal, 7, 12, 25}, Case{DifficultLevel::Hard, 12, 10, 40}}) {
        // The view is shared by both cases, so the boards of the previous one have to be dropped
        // before counting two.
        view_.inits.clear();
        auto* m = Start<TimeModeManager>(GameMode::Time, c.difficulty);
        EXPECT_EQ(m->CurrentState(), GameState::EnterLevel);
        EXPECT_EQ(m->state(), 3);
        EXPECT_EQ(m->row, c.rows);
        EXPECT_EQ(m->col, c.cols);
        EXPECT_EQ(m->level, 1);
        EXPECT_EQ(m->pairNum, c.pairs);
        EXPECT_EQ(m->SearchNum(), 5) << "reaching level 1 gives no free hint";
        ASSERT_TRUE(m->matrix);
        EXPECT_EQ(m->matrix->rows(), c.rows);
        EXPECT_EQ(m->matrix->cols(), c.cols);
        EXPECT_FALSE(m->currentPairCellIds.empty()) << "the first board always has a pair";
        // Level 0's board, then level 1's; both shown on the same shared matrix object.
        ASSERT_EQ(view_.inits.size(), 2u);
        EXPECT_EQ(view_.inits[0].strategy, static_cast<GameStrategy>(0));
        EXPECT_EQ(view_.inits[1].strategy, GameStrategy::Normal);
        EXPECT_EQ(view_.inits[1].matrix, m->matrix);
        EXPECT_EQ(view_.inits[1].manager, m);
        ASSERT_TRUE(m->gameStrategy);
        host::DestroyImmediate(m->gameObject());
    }
}

// The level-complete sound belongs to the cleared level only; each new board (the new game's,
// the next level's, the replayed one) deals in with the deal sound.
TEST_F(GameManagerTest, LevelCompleteDealAndLoseSoundsPlayThroughTheSharedHolder) {
    // Created before the game starts, so that the first deal sound has somewhere to play.
    CreateSoundHolder();
    auto* m = Start<LeisureModeManager>(GameMode::Leisure, DifficultLevel::Normal);
    engine_.Step();
    // Leaving StartGame and entering level 1 both ask for it, in the same frame; the holder
    // sounds a clip once within 50 ms, so it is heard once.
    EXPECT_EQ(Played("deal"), 1) << "leaving StartGame and entering level 1";
    EXPECT_EQ(Played("levelComplete"), 0);
    // A board with a single pair: one PlayPair clears the level.
    Place(*m, game_test::Board(7, 12, {{1, 1, 3}, {1, 2, 3}}));
    ASSERT_TRUE(PlayPair(*m));
    engine_.StepFrames(30);  // after the match sound
    EXPECT_EQ(Played("levelComplete"), 1) << "the cleared level";
    m->ClickonNext();
    // Four frames of 1/60 s are about 67 ms; with three, at 50 ms, the replay's deal could fall
    // inside the holder's window and go unheard.
    engine_.StepFrames(4);  // more than 50 ms after the next level's sound
    m->forlife();
    m->RequestState(GameState::EndGame);
    engine_.Step();
    EXPECT_EQ(Played("deal"), 3) << "the next level and the replayed board";
    EXPECT_EQ(Played("levelComplete"), 1);
    EXPECT_EQ(Played("lose"), 1);
}

TEST_F(GameManagerTest, LevelsCycleOneToFiveWithAFreeHintFromLevelTwo) {
    auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal);
    // Listens only from here, after the start, so the events counted at the end come from the
    // level changes alone.
    CounterEvents events;
    std::vector<int> levels;
    std::vector<int> hints;
    // Six clicks from level 1 go once around the five levels and one further, which covers the
    // step from 5 back to 1 and the first step after it.
    for (int i = 0; i < 6; ++i) {
        m->ClickonNext();
        EXPECT_EQ(m->CurrentState(), GameState::EnterLevel);
        levels.push_back(m->level);
        hints.push_back(m->SearchNum());
        EXPECT_EQ(m->pairNum, 25) << "every level starts on a full board";
        EXPECT_EQ(view_.inits.back().strategy, static_cast<GameStrategy>(m->level));
    }
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4, 5, 1, 2}));
    EXPECT_EQ(hints, (std::vector<int>{6, 7, 8, 9, 9, 10})) << "going from 5 to 1 adds none";
    // One event for each added hint; the step from 5 to 1 adds none and announces none.
    EXPECT_EQ(events.events.size(), 5u);
}

TEST_F(GameManagerTest, ClearedLevelShowsPanelAndRunsLevelEndAdsAfterThreeQuarterSeconds) {
    auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal);
    auto* panel = host::GameObject::Create("LevelComplete");
    // Inactive at first, so finding it active later shows that the level end opened it.
    panel->SetActive(false);
    m->levelCompletepanel = panel->handle();

    // Without an orchestrator the level end makes no ad call and nothing fails.
    Place(*m, game_test::Board(7, 12, {{1, 1, 3}, {1, 2, 3}}));
    ASSERT_TRUE(PlayPair(*m));
    EXPECT_EQ(m->CurrentState(), GameState::EndLevel);
    EXPECT_TRUE(panel->activeSelf());
    // Passes the three-quarter-second point with no orchestrator present, so the delayed call has
    // come and gone before one is created.
    engine_.StepSeconds(1.0);

    test_support::RecordingOrchestrator ads;
    // Qualified with the class, so this version runs without virtual dispatch. It hides the panel
    // and also moves on to the next level.
    m->TimeModeManager::ClickOnNext();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(m->CurrentState(), GameState::EnterLevel);
    EXPECT_EQ(m->level, 2);
    Place(*m, game_test::Board(7, 12, {{5, 9, 8}, {5, 10, 8}}));
    ASSERT_TRUE(PlayPair(*m, /*animate=*/false));
    EXPECT_EQ(m->CurrentState(), GameState::EndLevel);
    // 0.7 s and then 0.1 s more lie on either side of the 0.75 s delay: no calls yet at the first
    // check, both at the second.
    engine_.StepSeconds(0.7);
    EXPECT_TRUE(ads.calls.empty());
    engine_.StepSeconds(0.1);
    // With the completed level's number, which the configuration's level lists are keyed by.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"action Lvl_Win 2", "page LCPage 2"}));
}

TEST_F(GameManagerTest, CounterPropertiesStoreThenAnnounceEverySet) {
    auto* m = Start<LeisureModeManager>(GameMode::Leisure, DifficultLevel::Normal);
    CounterEvents events;
    int seenByListener = -1;
    // Reads the counter from inside the announcement, so an announcement sent before the store
    // would show the old value.
    auto peek = Kelvra::Events::EventDispatcher::Handler::FromCallable(
        [&](EventType, const std::any&) { seenByListener = m->ShuffeNum(); });
    Kelvra::Events::EventDispatcher::Instance().AddListener(EventType::SHUFFE_CHANGE, peek, 0);
    m->SetShuffeNum(m->ShuffeNum());  // same value: still announced
    m->SetShuffeNum(9);
    // The dispatcher is shared and the handler holds references to this test's locals, so it must
    // not stay registered. The later changes are followed by the event recorder only.
    Kelvra::Events::EventDispatcher::Instance().RemoveListener(EventType::SHUFFE_CHANGE, peek);
    m->SetSearchNum(0);
    m->decreaseSearchNum();  // at 0: nothing
    m->SetTimeNum(2);
    m->SetSearchNum(2);
    m->decreaseSearchNum();
    EXPECT_EQ(seenByListener, 9) << "the value is stored before it is announced";
    // Setting the value it already had still gives an event, while the decrease at 0 gives none.
    // The decrease from 2 announces the new value, 1.
    EXPECT_EQ(events.events, (std::vector<E>{{EventType::SHUFFE_CHANGE, 5},
                                             {EventType::SHUFFE_CHANGE, 9},
                                             {EventType::SEARCH_CHANGE, 0},
                                             {EventType::TIME_CHANGE, 2},
                                             {EventType::SEARCH_CHANGE, 2},
                                             {EventType::SEARCH_CHANGE, 1}}));
    EXPECT_EQ(m->SearchNum(), 1);
}

TEST_F(GameManagerTest, GuideTextNamesTheAvailablePair) {
    auto* m = Start<LeisureModeManager>(GameMode::Leisure, DifficultLevel::Normal);
    m->currentPairCellIds = {{3, 17}};  // (1,3) and (2,5) on 12 columns
    m->UpdateGuide();
    m->currentPairCellIds.clear();
    m->UpdateGuide();
    // Starting the game may have sent guide texts too, so only the last two are looked at.
    ASSERT_GE(view_.guides.size(), 2u);
    // With 12 columns, id 17 is 1 full row and 5 over. The text counts rows from 1 and columns
    // from 0, which gives (2,5); id 3 gives (1,3).
    EXPECT_EQ(view_.guides[view_.guides.size() - 2], "(1,3)-(2,5)");
    // Without an available pair the text is that of id 0 for both cells.
    EXPECT_EQ(view_.guides.back(), "(1,0)-(1,0)");
}

TEST_F(GameManagerTest, ResetMapKeepsTilesAndFindsAPairThroughSwap) {
    auto* m = Start<LeisureModeManager>(GameMode::Leisure, DifficultLevel::Normal);
    Place(*m, game_test::StuckBoard(7, 12));
    // Confirms that the board really has no pair, or ResetMap finding one would prove nothing.
    ASSERT_TRUE(CoreGame::GetAvailablePair(*m->matrix).empty());
    // Drops anything shown earlier, so the swaps checked below belong to this reshuffle.
    view_.swaps.clear();
    m->ResetMap();
    ASSERT_FALSE(m->currentPairCellIds.empty());
    EXPECT_FALSE(view_.swaps.empty()) << "every exchange is shown through SwapCard";
    // Counts faces without regard to position: a reshuffle may move tiles among the occupied cells
    // but may not add, lose or change any.
    std::multiset<int> faces;
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 12; ++c)
            if ((*m->matrix)(r, c) != 0) {
                faces.insert((*m->matrix)(r, c));
                EXPECT_TRUE((r == 2 || r == 3) && (c == 3 || c == 4)) << "occupied cells never change";
            }
    EXPECT_EQ(faces, (std::multiset<int>{1, 1, 2, 2}));
    const Cell a = BaseUtil::GetCellById(m->currentPairCellIds.begin()->first, 0, 12);
    const Cell b = BaseUtil::GetCellById(m->currentPairCellIds.begin()->second, 0, 12);
    // Checks the reported pair separately, by asking for a path between its two cells on the
    // reshuffled board.
    EXPECT_FALSE(m->CheckPairTwoCell(a, b).empty());

    // A board on which no two tiles share a face can never be reshuffled into a pair: it is left
    // alone instead of looping for ever.
    Place(*m, game_test::Board(7, 12, {{1, 1, 1}, {3, 3, 2}}));
    host::LogCapture log;
    m->ResetMap();
    EXPECT_TRUE(m->currentPairCellIds.empty());
    EXPECT_EQ((*m->matrix)(1, 1), 1);
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "Reset map"));
    // An empty board has nothing to exchange; ResetMap has to return with no pair here as well.
    Place(*m, BoardMatrix(7, 12));
    m->ResetMap();
    EXPECT_TRUE(m->currentPairCellIds.empty());
}

TEST_F(GameManagerTest, EndGameRaisesTheModeAndBoardBestOnlyWhenBeaten) {
    struct Case {
        int stored, score, expected;
    };
    // One case on each side of the stored best: 50 replaces 40, but does not replace 60.
    for (const Case& c : {Case{40, 50, 50}, Case{60, 50, 60}}) {
        host::Prefs::SetInt("TimeNormal", c.stored);
        auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal);
        m->score = c.score;
        m->RequestState(GameState::EndGame);
        EXPECT_EQ(host::Prefs::GetInt("TimeNormal", -1), c.expected);
        host::DestroyImmediate(m->gameObject());
    }
    // One lose dialog per case, since ending the game opens it whether or not the best was beaten.
    EXPECT_EQ(view_.loseDialogs, 2);
    EXPECT_FALSE(host::Prefs::HasKey("TimeHard"));
}

TEST_F(GameManagerTest, ForlifeReplaysTheLevelOnANewBoard) {
    auto* m = Start<ChallengeModeManager>(GameMode::Challenge, DifficultLevel::Normal);
    m->ClickonNext();
    m->score = 30;
    m->remainTime = 5.0f;
    // Leaves a single pair on the board, so a count of 25 after the replay can only come from a
    // newly dealt one.
    Place(*m, game_test::Board(7, 12, {{1, 1, 3}, {1, 2, 3}}));
    m->RequestState(GameState::EndGame);
    const auto before = view_.inits.size();
    m->forlife();
    EXPECT_EQ(m->CurrentState(), GameState::EnterLevel);
    EXPECT_EQ(m->level, 2);
    EXPECT_EQ(m->score, 30);
    EXPECT_EQ(m->pairNum, 25);
    EXPECT_FLOAT_EQ(m->remainTime, 240.0f) << "a Challenge board starts with the full clock";
    EXPECT_EQ(view_.inits.size(), before + 1);
}

TEST_F(GameManagerTest, InitializeRefusesIncompleteOrWrongOptions) {
    using Kelvra::Core::GeneralOptions;
    auto* m = Create<TimeModeManager>();
    // Null options, each of the three keys missing in turn, integers outside the enumerations (2
    // and 7), text in place of a difficulty, and an int in place of the bool.
    const std::vector<Kelvra::Core::GeneralOptionsPtr> bad = {
        nullptr,
        GeneralOptions::Create("gameMode", GameMode::Time, "isSavedGame", false),
        GeneralOptions::Create("difficultLevel", DifficultLevel::Normal, "isSavedGame", false),
        GeneralOptions::Create("difficultLevel", DifficultLevel::Normal, "gameMode", GameMode::Time),
        GeneralOptions::Create("difficultLevel", 2, "gameMode", GameMode::Time, "isSavedGame", false),
        GeneralOptions::Create("difficultLevel", DifficultLevel::Hard, "gameMode", 7, "isSavedGame", false),
        GeneralOptions::Create("difficultLevel", "Hard", "gameMode", GameMode::Time, "isSavedGame", false),
        GeneralOptions::Create("difficultLevel", DifficultLevel::Hard, "gameMode", GameMode::Time, "isSavedGame", 1),
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_THROW(m->Initialize(bad[i], nullptr), std::invalid_argument) << i;
        // A refused call leaves the manager in Entry, which is why the same manager can still be
        // initialized with good options after the loop.
        EXPECT_EQ(m->CurrentState(), GameState::Entry) << i;
    }
    // Integer values of the enumerations are accepted.
    m->Initialize(GeneralOptions::Create("difficultLevel", 1, "gameMode", 1, "isSavedGame", false), nullptr);
    // The integer 1 is Hard for the difficulty.
    EXPECT_EQ(m->difficultLevel, DifficultLevel::Hard);
    EXPECT_EQ(m->CurrentState(), GameState::EnterLevel);
}

TEST_F(GameManagerTest, InstanceFindsTheManagerOfTheCurrentScreen) {
    // No manager exists yet, so the lookup has to give null instead of failing.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    auto* first = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal);
    EXPECT_EQ(GameManager::Instance(), first);
    host::DestroyImmediate(first->gameObject());
    auto* second = Start<LeisureModeManager>(GameMode::Leisure, DifficultLevel::Normal);
    // The lookup has to follow the manager now alive and not keep the one destroyed just before.
    EXPECT_EQ(GameManager::Instance(), second);
    EXPECT_EQ(TimeModeManager::instance(), nullptr) << "the Time manager is gone";
}

// ---------------------------------------------------------------------------------------------
// Saving and resuming

TEST_F(GameManagerTest, SaveAndResumeGiveBackTheSameBoardAndCountersOnBothBoards) {
    struct Case {
        DifficultLevel difficulty;
        int saveMode;
        std::size_t elements;
    };
    // The element counts are the whole boards including the empty ring: 7 x 12 = 84 and 12 x 10 =
    // 120.
    for (const Case& c : {Case{DifficultLevel::Normal, 0, 84}, Case{DifficultLevel::Hard, 1, 120}}) {
        // Each board uses its own area, so the check after the loop can show that the Hard game
        // left area 0 alone.
        Settings::SetSaveMode(c.saveMode);
        auto* m = Start<ChallengeModeManager>(GameMode::Challenge, c.difficulty);
        m->ClickonNext();  // level 2: tiles move after a removal
        ASSERT_TRUE(PlayPair(*m));
        ASSERT_TRUE(PlayPair(*m));
        // Stored as whole seconds with the fraction dropped: 59.9 is saved as 59 and comes back as
        // 59.0.
        m->remainTime = 59.9f;
        m->SetTimeNum(4);
        const int savesBefore = store_->saveCount();
        m->SaveGame();
        EXPECT_EQ(store_->saveCount(), savesBefore + 1) << "SaveGame flushes the store";
        EXPECT_EQ(Settings::RemainTime(), 59);
        EXPECT_EQ(Settings::Matrix().size(), c.elements);
        EXPECT_EQ(Settings::GameMode(), 2);
        EXPECT_EQ(Settings::DifficultLevel(), static_cast<int>(c.difficulty));
        // Taken before the manager is destroyed. Leaving saves once more, but nothing has changed
        // since, so the stored game still matches the snapshot.
        const GameSnapshot saved = m->Snapshot();
        host::DestroyImmediate(m->gameObject());

        auto* resumed = Start<ChallengeModeManager>(GameMode::Challenge, c.difficulty, /*saved=*/true);
        const GameSnapshot back = resumed->Snapshot();
        EXPECT_EQ(back.state, std::optional<std::string>("EnterLevel"));
        EXPECT_EQ(back.matrix, saved.matrix);
        EXPECT_EQ(back.level, 2);
        EXPECT_EQ(back.score, saved.score);
        EXPECT_EQ(back.score, 4);
        EXPECT_EQ(back.pairNum, saved.pairNum);
        EXPECT_EQ(back.searchNum, saved.searchNum);
        EXPECT_EQ(back.shuffeNum, saved.shuffeNum);
        EXPECT_EQ(back.timeNum, 4);
        EXPECT_FLOAT_EQ(back.remainTime, 59.0f);
        EXPECT_EQ(back.pair, saved.pair);
        ASSERT_TRUE(resumed->gameStrategy);
        // Level 2's way of moving tiles, which the resumed game has to set up again from the
        // stored level number.
        EXPECT_EQ(view_.inits.back().strategy, GameStrategy::Bottom);
        host::DestroyImmediate(resumed->gameObject());
    }
    Settings::SetSaveMode(0);
    EXPECT_EQ(Settings::Matrix().size(), 84u) << "the Hard game did not touch save area 0";
}

TEST_F(GameManagerTest, PauseResumeQuitAndLeavingEachSaveAndFlush) {
    auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal);
    // Four pairs, so one can be played before the pause, one before quitting and one before
    // leaving, with one remaining. The level never ends on the way.
    Place(*m, game_test::Board(
                  7, 12, {{1, 1, 2}, {1, 2, 2}, {1, 4, 3}, {1, 5, 3}, {1, 7, 4}, {1, 8, 4}, {5, 1, 6}, {5, 2, 6}}));
    ASSERT_TRUE(PlayPair(*m));
    // Playing a pair does not save by itself; the first save comes with the pause.
    EXPECT_FALSE(host::Prefs::HasKey("MATRIX0"));
    int saves = store_->saveCount();
    engine_.SetPaused(true);
    // Raising the expected count by exactly one each time catches an event that saves twice as
    // well as one that does not save.
    EXPECT_EQ(store_->saveCount(), ++saves);
    EXPECT_EQ(Settings::PairNum(), 3);
    engine_.SetPaused(false);
    EXPECT_EQ(store_->saveCount(), ++saves);
    ASSERT_TRUE(PlayPair(*m));
    engine_.Quit();
    EXPECT_EQ(store_->saveCount(), ++saves);
    EXPECT_EQ(Settings::PairNum(), 2);
    ASSERT_TRUE(PlayPair(*m));
    // Destroy is deferred, so the manager goes, and saves, during the next Step.
    host::Destroy(m->gameObject());
    engine_.Step();
    EXPECT_EQ(store_->saveCount(), ++saves);
    EXPECT_EQ(Settings::PairNum(), 1);
    // Three pairs at 2 points each.
    EXPECT_EQ(Settings::Score(), 6);
    EXPECT_EQ(Settings::HasSave(), 0) << "saving never touches HasSave";
}

TEST_F(GameManagerTest, NothingIsSavedBeforeTheFirstBoard) {
    Settings::SetScore(77);
    // Created but not initialized, so it has no board. Neither the pause nor the direct call may
    // overwrite the stored score with this manager's own.
    auto* m = Create<TimeModeManager>();
    engine_.SetPaused(true);
    m->SaveGame();
    EXPECT_EQ(Settings::Score(), 77);
    EXPECT_FALSE(host::Prefs::HasKey("MATRIX0"));
}

// A save area holding a valid Normal game of level 3, to be damaged by each case.
void WriteGoodSave() {
    // Two pairs inside the ring, face 5 at (1,1) and (1,2) and face 9 at (4,7) and (5,10), to
    // agree with the pair count of 2 stored below.
    BoardMatrix board(7, 12);
    board(1, 1) = 5;
    board(1, 2) = 5;
    board(4, 7) = 9;
    board(5, 10) = 9;
    Settings::SetLevel(3);
    Settings::SetScore(12);
    Settings::SetRemainTime(100);
    Settings::SetSearchNum(2);
    Settings::SetShuffeNum(1);
    Settings::SetPairNum(2);
    Settings::SetTimeNum(1);
    Settings::SetMatrix(board.values());
}

TEST_F(GameManagerTest, UnplayableSavesStartANewGameInTheSameAreaWithAWarning) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    // Turns an edit of the stored values into a damage step that loads the array, changes it and
    // stores it again. The edit is captured by value because the returned closure outlives this
    // call.
    auto storeValues = [](std::function<void(std::vector<std::int32_t>&)> f) {
        return [f] {
            auto v = Settings::Matrix();
            f(v);
            Settings::SetMatrix(v);
        };
    };
    // Indexes count row by row over 12 columns: 11 is (0,11), on the ring, and 13 is (1,1), where
    // the good save has a 5. Clearing 13 leaves a single 5, a face that can never be paired off.
    // Levels run from 1 to 5, so 0 and 9 both lie outside.
    const std::vector<Case> cases = {
        {"no save at all", [] { host::Prefs::DeleteAll(); }},
        {"short array", storeValues([](auto& v) { v.resize(40); })},
        {"Hard board in a Normal resume", [] { Settings::SetMatrix(std::vector<std::int32_t>(120, 0)); }},
        {"non-zero border ring", storeValues([](auto& v) { v[11] = 5; })},
        {"negative value", storeValues([](auto& v) { v[13] = -5; })},
        {"face an odd number of times", storeValues([](auto& v) { v[13] = 0; })},
        {"damaged text", [] { host::Prefs::SetString("MATRIX0", "%%%"); }},
        {"level 0", [] { Settings::SetLevel(0); }},
        {"level 9", [] { Settings::SetLevel(9); }},
    };
    for (const Case& c : cases) {
        // Every case starts again from an empty store and a good save, so the only fault in it is
        // its own.
        host::Prefs::DeleteAll();
        WriteGoodSave();
        c.damage();
        // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
        host::LogCapture log;
        auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal, /*saved=*/true);
        EXPECT_EQ(m->CurrentState(), GameState::EnterLevel) << c.name;
        EXPECT_EQ(m->level, 1) << c.name;
        EXPECT_EQ(m->score, 0) << c.name;
        EXPECT_EQ(m->pairNum, 25) << c.name;
        EXPECT_EQ(m->SearchNum(), 5) << c.name << ": the mode's starting items";
        EXPECT_EQ(m->ShuffeNum(), 5) << c.name;
        // The manager drops the resume flag when it falls back, so the game counts as a new one
        // from then on.
        EXPECT_FALSE(m->isSavedGame) << c.name;
        EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "cannot be resumed")) << c.name;
        host::DestroyImmediate(m->gameObject());  // saves the new game into area 0
        EXPECT_EQ(Settings::Matrix().size(), 84u) << c.name;
        EXPECT_EQ(Settings::PairNum(), 25) << c.name;
    }
}

// A store anyone may have edited: every counter read back on resume is brought into its range
// (game/counter_limits.hpp), and play saturates at the top instead of overflowing.
TEST_F(GameManagerTest, StoredCountersAreClampedOnResumeAndPlaySaturates) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t stored;
        std::int32_t score, items;
        float remainTime;
    } const cases[] = {
        {kMax, counters::kMaxScore, counters::kMaxItems, static_cast<float>(counters::kMaxRemainSeconds)},
        {kMin, 0, 0, 0.0f},
    };
    // The largest and the smallest 32-bit value stand for the two ends: the first has to come back
    // as each counter's upper limit, the second as zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        host::Prefs::DeleteAll();
        WriteGoodSave();  // level 3, two pairs left
        Settings::SetScore(c.stored);
        Settings::SetSearchNum(c.stored);
        Settings::SetShuffeNum(c.stored);
        Settings::SetTimeNum(c.stored);
        Settings::SetRemainTime(c.stored);
        host::Prefs::SetInt(Settings::kBestScoreKey, c.stored);
        auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal, /*saved=*/true);
        ASSERT_EQ(m->CurrentState(), GameState::EnterLevel);
        EXPECT_EQ(m->score, c.score);
        EXPECT_EQ(m->SearchNum(), c.items);
        EXPECT_EQ(m->ShuffeNum(), c.items);
        EXPECT_EQ(m->TimeNum(), c.items);
        EXPECT_FLOAT_EQ(m->remainTime, c.remainTime);

        // Two pairs (2 points each, "bestscore" raised past its stored value) and the next level's hint.
        ASSERT_TRUE(PlayPair(*m));
        ASSERT_TRUE(PlayPair(*m));
        ASSERT_EQ(m->CurrentState(), GameState::EndLevel);
        m->ClickonNext();
        EXPECT_EQ(m->level, 4);
        // From 0, two pairs give 4. From the top, the same two pairs have to leave the score at
        // its limit.
        EXPECT_EQ(m->score, c.score == 0 ? 4 : counters::kMaxScore);
        // Going from level 3 to level 4 adds one hint, which a full counter has no room for.
        EXPECT_EQ(m->SearchNum(), c.items == 0 ? 1 : counters::kMaxItems);
        EXPECT_EQ(Settings::BestScore(Settings::kBestScoreKey), m->score);
        host::DestroyImmediate(m->gameObject());
        // Leaving saved the game, so the values now in the store are within their ranges.
        EXPECT_EQ(Settings::Score(), c.score == 0 ? 4 : counters::kMaxScore);
    }
}

// Counters set in code saturate too: items at the setters, the score and the level as they grow.
TEST_F(GameManagerTest, CounterUpdatesSaturateInsteadOfOverflowing) {
    auto* m = Start<LeisureModeManager>(GameMode::Leisure, DifficultLevel::Normal);
    m->SetShuffeNum(std::numeric_limits<int>::max());
    m->SetSearchNum(-5);
    EXPECT_EQ(m->ShuffeNum(), counters::kMaxItems);
    EXPECT_EQ(m->SearchNum(), 0);
    // The score and the balance are plain fields without a setter to limit them, so the range has
    // to be kept where the pair's points are added.
    m->score = std::numeric_limits<int>::max();
    m->balancePoint = std::numeric_limits<int>::max();
    ASSERT_TRUE(PlayPair(*m));
    EXPECT_EQ(m->score, counters::kMaxScore);
    EXPECT_EQ(m->ShuffeNum(), counters::kMaxItems);  // the free shuffle of 8000 points finds it full
    // Adding one to this level would overflow, so the change to the next level has to compare
    // first; anything past the last level goes back to 1.
    m->level = std::numeric_limits<int>::max();
    m->RequestState(GameState::CreateNextLevel);
    EXPECT_EQ(m->level, 1);
}

TEST_F(GameManagerTest, ResumeTakesPairCountFromTheBoardAndDropsNegativeItems) {
    WriteGoodSave();
    // The good save's board holds two pairs, so this count contradicts it.
    Settings::SetPairNum(17);
    Settings::SetShuffeNum(-3);
    host::LogCapture log;
    auto* m = Start<TimeModeManager>(GameMode::Time, DifficultLevel::Normal, /*saved=*/true);
    EXPECT_EQ(m->CurrentState(), GameState::EnterLevel);
    EXPECT_EQ(m->level, 3);
    EXPECT_EQ(m->score, 12);
    // Taken from the board. With the stored 17, the level would not end after the two pairs that
    // are there.
    EXPECT_EQ(m->pairNum, 2);
    EXPECT_EQ(m->ShuffeNum(), 0);
    EXPECT_EQ(m->SearchNum(), 2);
    EXPECT_FLOAT_EQ(m->remainTime, 100.0f);
    // The mismatch is only warned about; the game is resumed at its level and score and not
    // replaced by a new one.
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "disagrees"));
    // The resumed board plays to its end.
    ASSERT_TRUE(PlayPair(*m));
    ASSERT_TRUE(PlayPair(*m));
    EXPECT_EQ(m->CurrentState(), GameState::EndLevel);
}

TEST_F(GameManagerTest, ResumedBoardWithoutAPairStaysAsItIs) {
    WriteGoodSave();
    // The good save keeps one shuffle item, so the stuck board is not lost: the game waits for the
    // player to use it.
    Settings::SetMatrix(game_test::StuckBoard(7, 12).values());
    auto* m = Start<LeisureModeManager>(GameMode::Leisure, DifficultLevel::Normal, /*saved=*/true);
    EXPECT_EQ(m->CurrentState(), GameState::EnterLevel);
    EXPECT_TRUE(m->currentPairCellIds.empty());
    // Compares the whole board, so a reshuffle during the resume would be noticed.
    EXPECT_EQ(*m->matrix, game_test::StuckBoard(7, 12));
    m->ResetMap();  // the player's shuffle
    EXPECT_FALSE(m->currentPairCellIds.empty());
}

// Home pressed while the level-complete panel is up: the save holds the cleared board, and the
// resume carries the game on at the next level instead of throwing it away.
TEST_F(GameManagerTest, LeavingAtTheLevelCompletePanelResumesOnTheNextLevel) {
    struct Case {
        GameMode mode;
        int level;
        int nextLevel;
        int hintsAdded;
        float remainTimeAfter;  // Challenge: a new level's full clock; Survival: what was left
    };
    // Time goes from 3 to 4 and Challenge from 2 to 3, each with a hint. Survival goes from 5 back
    // to 1, which adds none, and keeps its clock: 470.5 is saved as 470.
    for (const Case& c : {Case{GameMode::Time, 3, 4, 1, 135.0f}, Case{GameMode::Challenge, 2, 3, 1, 240.0f},
                          Case{GameMode::Survival, 5, 1, 0, 470.0f}}) {
        const std::string name(GameModeName(c.mode));
        host::Prefs::DeleteAll();
        GameManager* m = StartMode(c.mode);
        m->level = c.level;
        m->score = 40;
        m->remainTime = 470.5f;
        m->SetSearchNum(2);
        m->SetShuffeNum(4);
        // A single pair, so playing it clears the board and brings up the level end.
        Place(*m, game_test::Board(7, 12, {{1, 1, 7}, {1, 2, 7}}));
        ASSERT_TRUE(PlayPair(*m)) << name;
        ASSERT_EQ(m->CurrentState(), GameState::EndLevel) << name;
        host::DestroyImmediate(m->gameObject());  // leaving saves
        // A save with no pairs left is not a damaged one; the resume has to recognize it as a
        // finished level.
        ASSERT_EQ(Settings::PairNum(), 0) << name;

        host::LogCapture log;
        GameManager* r = StartMode(c.mode, /*saved=*/true);
        EXPECT_FALSE(log.Contains(host::LogLevel::Warning, "cannot be resumed")) << name;
        EXPECT_TRUE(r->isSavedGame) << name;
        EXPECT_EQ(r->CurrentState(), GameState::EnterLevel) << name;
        EXPECT_EQ(r->level, c.nextLevel) << name;
        // The 40 points set above and 2 for the pair, carried over to the new level.
        EXPECT_EQ(r->score, 42) << name;
        EXPECT_EQ(r->SearchNum(), 2 + c.hintsAdded) << name;
        EXPECT_EQ(r->ShuffeNum(), 4) << name;
        EXPECT_EQ(r->pairNum, 25) << name;
        EXPECT_FALSE(CoreGame::GetAvailablePair(*r->matrix).empty()) << name;
        if (c.mode != GameMode::Time) {
            EXPECT_FLOAT_EQ(r->remainTime, c.remainTimeAfter) << name;
        }
        host::DestroyImmediate(r->gameObject());
    }
}

// Leaving while a stuck board waits (the reshuffle notice, or the Time mode's 2-second end):
// the resumed game comes to the outcome it was heading for, never to a board nothing can move.
TEST_F(GameManagerTest, LeavingDuringAStuckBoardWaitResumesToTheSameOutcome) {
    struct Case {
        const char* name;
        GameMode mode;
        // Items at the start of the wait. The resumed game has to show this number again, even
        // where the notice has already taken the item.
        int shuffles;
        bool ends;  // else: stays on the stuck board with an item to shuffle it
    };
    for (const Case& c : {Case{"Leisure, last item spent on the notice", GameMode::Leisure, 1, false},
                          Case{"Time, last item spent on the notice", GameMode::Time, 1, false},
                          Case{"Time, no item, 2-second end", GameMode::Time, 0, true}}) {
        host::Prefs::DeleteAll();
        // The view counts across all cases, so each compares with its own starting value.
        const int losesBefore = view_.loseDialogs;
        GameManager* m = StartMode(c.mode);
        m->SetShuffeNum(c.shuffles);
        BoardMatrix board = game_test::StuckBoard(7, 12);
        // Adds one pair to the stuck board; once it is played, exactly the stuck board remains and
        // the wait begins.
        board(1, 1) = 7;
        board(1, 2) = 7;
        Place(*m, board);
        ASSERT_TRUE(PlayPair(*m)) << c.name;
        // Well inside the 2 seconds, so the game is left while the outcome is still pending.
        engine_.StepSeconds(0.5);
        ASSERT_NE(m->CurrentState(), GameState::EndGame) << c.name;
        m->SaveGame();
        // The spent item is given back in the saved data only, so saving twice must not give it
        // back twice.
        m->OnApplicationPause(true);  // a second save during the same wait changes nothing
        EXPECT_EQ(m->ShuffeNum(), 0) << c.name << ": saving does not touch the running game";
        host::DestroyImmediate(m->gameObject());

        GameManager* r = StartMode(c.mode, /*saved=*/true);
        EXPECT_EQ(*r->matrix, game_test::StuckBoard(7, 12)) << c.name;
        EXPECT_EQ(r->ShuffeNum(), c.shuffles) << c.name << ": an item spent on a reshuffle that never ran is kept";
        EXPECT_EQ(r->CurrentState(), GameState::EnterLevel) << c.name;
        // The resumed wait starts from the beginning: nothing may happen by 1.9 s, while the 3 s
        // that follow go past the 2-second end.
        engine_.StepSeconds(1.9);
        EXPECT_EQ(r->CurrentState(), GameState::EnterLevel) << c.name;
        engine_.StepSeconds(3.0);
        EXPECT_EQ(r->CurrentState(), c.ends ? GameState::EndGame : GameState::EnterLevel) << c.name;
        EXPECT_EQ(view_.loseDialogs, losesBefore + (c.ends ? 1 : 0)) << c.name;
        // Where an item is left the board stays stuck until the player shuffles it, and that
        // shuffle has to produce a pair.
        if (!c.ends) {
            r->ResetMap();  // the player's shuffle
            EXPECT_FALSE(r->currentPairCellIds.empty()) << c.name;
        }
        host::DestroyImmediate(r->gameObject());
    }
}

TEST_F(GameManagerTest, ResumedStuckBoardWithoutShuffleItemsEndsAtOnceInTheCommonModes) {
    // Time is left out because it ends a stuck board only after its 2-second wait, as the test
    // before this one shows.
    for (GameMode mode : {GameMode::Leisure, GameMode::Challenge, GameMode::Survival}) {
        const std::string name(GameModeName(mode));
        host::Prefs::DeleteAll();
        WriteGoodSave();
        Settings::SetMatrix(game_test::StuckBoard(7, 12).values());
        // Takes away the good save's one item, so nothing can free the board.
        Settings::SetShuffeNum(0);
        const int losesBefore = view_.loseDialogs;
        GameManager* r = StartMode(mode, /*saved=*/true);
        // Checked without stepping a frame: the game ends within the start itself.
        EXPECT_EQ(r->CurrentState(), GameState::EndGame) << name;
        EXPECT_EQ(r->level, 3) << name << ": the resumed game is the one that ends";
        EXPECT_EQ(view_.loseDialogs, losesBefore + 1) << name;
        engine_.StepSeconds(1.0);
        // Still one dialog a second later, so no delayed end follows the immediate one.
        EXPECT_EQ(view_.loseDialogs, losesBefore + 1) << name;
        host::DestroyImmediate(r->gameObject());
    }
}

}  // namespace
