#pragma once
// Keeps the statistics (statistics.hpp) of one game while it runs: the game manager tells it what
// happens, and it adds each thing to the figures of the game's mode and board in the store at
// once (in memory; the store is flushed where the game saves, when a round is cleared and when
// the game ends). What the figures need of the game itself across sessions, its tally (whether it
// has won, the seconds of the game and of its round), is kept with the saved game in its save
// area, under the keys below followed by the area's number, written where the game is saved.
//
// So a killed game loses at most what happened since its last save: the saved game goes back to
// that moment as well, and nothing of a finished game is lost.
//
// Nothing is recorded before Began: a game that counts in no mode's figures (the daily challenge)
// simply never calls it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"
#include "game/statistics.hpp"

class StatisticsRecorder {
public:
    // The tally of the game in a save area (floats, seconds; the round's is -1 while untimed).
    static constexpr std::string_view kGameSecondsKey = "StatsGameSeconds";
    static constexpr std::string_view kRoundSecondsKey = "StatsRoundSeconds";
    static constexpr std::string_view kGameWonKey = "StatsGameWon";

    // The game of the current save area began: a new one counts as started and starts its tally;
    // a resumed one takes up the tally its save kept (a save without one, from before the
    // statistics, times neither its round nor its length).
    void Began(GameMode mode, DifficultLevel board, bool resumed);
    // `seconds` of play: the board in play and the game not paused.
    void Played(double seconds);
    void PairCleared();
    void HintUsed();
    void ShuffleUsed();
    // A level cleared with `score`. The round's last level (`lastOfRound`) wins the game (once)
    // and times the round; the next round is timed from its start.
    void LevelCleared(int score, bool lastOfRound);
    // The game ended with `score`; nothing of it counts after this.
    void Ended(int score);
    // Writes the game's tally into its save area (not flushed); nothing once it ended.
    void SaveTally() const;

    bool recording() const { return game_.has_value() && !over_; }
    bool won() const { return won_; }

private:
    struct Game {
        GameMode mode;
        DifficultLevel board;
        std::int32_t area;  // its save area
    };
    void Count(Statistics::Figure figure, std::int32_t delta) const;
    std::string TallyKey(std::string_view baseKey) const;

    std::optional<Game> game_;
    bool over_ = false;
    bool won_ = false;
    std::optional<double> gameSeconds_;   // none: not timed from its start
    std::optional<double> roundSeconds_;  // none: the round began before the tally
    double unbookedSeconds_ = 0.0;        // the part of a second not yet added to playSeconds
};
