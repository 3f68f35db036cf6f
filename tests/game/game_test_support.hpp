#pragma once
// Shared fixture of the game-flow scenario tests: an engine on the null backend, a memory
// preference store, a recording board view, a recorder of the counter events, and a player that
// removes pairs the way the board view does.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "board/base_util.hpp"
#include "board/core_game.hpp"
#include "framework/event_dispatcher.hpp"
#include "framework/general_options.hpp"
#include "game/board_view.hpp"
#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/audio.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "menu/sound_base.hpp"

namespace game_test {

// Records everything the manager asks of the board view.
class RecordingBoardView : public IBoardView {
public:
    struct Init {
        std::shared_ptr<BoardMatrix> matrix;
        GameManager* manager;
        GameStrategy strategy;
    };
    std::vector<Init> inits;
    std::vector<std::pair<Cell, Cell>> swaps;
    std::vector<std::string> guides;
    int loseDialogs = 0;
    int dailyResults = 0;
    std::vector<float> bars;
    int scoreUpdates = 0;

    void Initialize(std::shared_ptr<BoardMatrix> matrix, GameManager* manager, GameStrategy strategy) override {
        inits.push_back({std::move(matrix), manager, strategy});
    }
    void SwapCard(Cell c1, Cell c2) override { swaps.emplace_back(c1, c2); }
    void UpdateGuideText(const std::string& text) override { guides.push_back(text); }
    void ShowLoseDialog() override { ++loseDialogs; }
    void ShowDailyResult() override { ++dailyResults; }
    void UpdateCountDownBar(float fill) override { bars.push_back(fill); }
    void UpdateScoreTxt() override { ++scoreUpdates; }
};

// Records the counter events of the app-wide dispatcher while it lives.
class CounterEvents {
public:
    struct Event {
        Drosk::EventType type;
        int value;
        bool operator==(const Event&) const = default;
    };
    using Handler = Kelvra::Events::EventDispatcher::Handler;

    CounterEvents() : handler_(Handler::Bind(this, &CounterEvents::OnEvent)) {
        for (auto t : kTypes) Kelvra::Events::EventDispatcher::Instance().AddListener(t, handler_, 0);
    }
    ~CounterEvents() {
        for (auto t : kTypes) Kelvra::Events::EventDispatcher::Instance().RemoveListener(t, handler_);
    }
    CounterEvents(const CounterEvents&) = delete;
    CounterEvents& operator=(const CounterEvents&) = delete;

    std::vector<Event> events;
    void Clear() { events.clear(); }

private:
    static constexpr Drosk::EventType kTypes[] = {Drosk::EventType::SEARCH_CHANGE, Drosk::EventType::SHUFFE_CHANGE,
                                                  Drosk::EventType::TIME_CHANGE};
    void OnEvent(Drosk::EventType type, const std::any& data) { events.push_back({type, std::any_cast<int>(data)}); }
    Handler handler_;
};

inline Kelvra::Core::GeneralOptionsPtr Options(GameMode mode, DifficultLevel difficulty, bool saved) {
    return Kelvra::Core::GeneralOptions::Create("difficultLevel", difficulty, "gameMode", mode, "isSavedGame", saved);
}

// A board of `rows` x `cols` holding only the given tiles.
inline BoardMatrix Board(int rows, int cols, std::initializer_list<std::tuple<int, int, int>> tiles) {
    BoardMatrix m(rows, cols);
    for (auto [r, c, v] : tiles) m(r, c) = v;
    return m;
}

// Two tiles of face 1 and 2 crossed in a 2 x 2 block: neither pair can be joined.
inline BoardMatrix StuckBoard(int rows, int cols) {
    return Board(rows, cols, {{2, 3, 1}, {2, 4, 2}, {3, 3, 2}, {3, 4, 1}});
}

class GameFlowTest : public ::testing::Test {
protected:
    GameFlowTest() : engine_(std::make_unique<host::NullBackend>()) {
        auto store = std::make_unique<host::MemoryPrefsStore>();
        store_ = store.get();
        host::Prefs::SetStore(std::move(store));
        host::Random::Seed(20240601);
        Settings::SetSaveMode(0);
    }
    ~GameFlowTest() override {
        Settings::SetSaveMode(0);
        host::Random::Reseed();
    }

    // A manager of type M on a new active object, with the recording view, initialised.
    template <class M>
    M* Start(GameMode mode, DifficultLevel difficulty, bool saved = false) {
        M* m = Create<M>();
        m->Initialize(Options(mode, difficulty, saved), nullptr);
        return m;
    }
    template <class M>
    M* Create() {
        auto* go = host::GameObject::Create("GameManager");
        M* m = go->template AddComponent<M>();
        m->mapUI = &view_;
        return m;
    }

    // The shared sound holder with one clip per effect, named after its field.
    SoundBase* CreateSoundHolder() {
        auto* go = host::GameObject::Create("SoundBase");
        go->AddComponent<host::AudioSource>()->SetPlayOnAwake(false);
        auto* holder = go->AddComponent<SoundBase>();
        for (auto [field, name] :
             {std::pair{&SoundBase::click, "click"}, std::pair{&SoundBase::levelComplete, "levelComplete"},
              std::pair{&SoundBase::lose, "lose"}, std::pair{&SoundBase::getScore, "getScore"},
              std::pair{&SoundBase::deal, "deal"}}) {
            holder->*field = host::MakeAudioClip(name, std::vector<float>(441, 0.0f));
        }
        return holder;
    }
    // How often a clip of that name has started sounding (counted when the frame's audio runs).
    int Played(const std::string& clip) {
        return static_cast<host::NullBackend&>(engine_.backend()).audio().PlayCount(clip);
    }

    // Replaces the manager's board (same shared object) and its pair count.
    static void Place(GameManager& m, const BoardMatrix& board) {
        *m.matrix = board;
        int tiles = 0;
        for (int v : board.values()) tiles += v > 0 ? 1 : 0;
        m.pairNum = tiles / 2;
    }

    // Removes the first available pair as the board view does: the connection check, Matching,
    // the mode's DoPair, the removal animation (about 0.25 s and three frames), the mode's check,
    // and back to EnterLevel when nothing else was requested. False when no pair is available.
    bool PlayPair(GameManager& m, bool animate = true) {
        const auto pair = CoreGame::GetAvailablePair(*m.matrix);
        if (pair.empty()) return false;
        const Cell a = BaseUtil::GetCellById(pair.begin()->first, 0, m.col);
        const Cell b = BaseUtil::GetCellById(pair.begin()->second, 0, m.col);
        EXPECT_FALSE(m.CheckPairTwoCell(a, b).empty());
        m.StateMachineChange(GameState::Matching, nullptr);
        m.DoPair(a, b);
        if (animate) engine_.StepFrames(18);
        m.CheckGameState();
        if (m.CurrentState() == GameState::Matching) m.StateMachineChange(GameState::EnterLevel, nullptr);
        return true;
    }

    host::Engine engine_;
    host::MemoryPrefsStore* store_ = nullptr;
    RecordingBoardView view_;
};

}  // namespace game_test
