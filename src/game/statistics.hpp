#pragma once
// The figures of the statistics page: for each mode and board, what its games came to. They live
// in the preference store, one integer a figure, under "Stats.<Mode><Board>.<figure>" (the mode
// and board as in Settings::BestScoreKey: "Stats.ChallengeNormal.won"). An absent key reads as 0
// (the best time as none); a stored value below 0 (a damaged store) reads as 0 too. Every sum
// stops at the top of a stored integer (counters::kMaxTally) instead of wrapping.
//
// What the figures count (StatisticsRecorder keeps them while a game runs):
// - started: games begun. A saved game resumed is the same game going on, not a new start; a
//   saved game that cannot be resumed and is replaced by a new one is a start.
// - won: games that cleared a round of five levels. A game goes on after its round and may clear
//   more; it is won once.
// - lost: games that ended (no moves and no shuffles, or the clock at zero) before clearing a
//   round. A won game that ends later stays a won one. Games left unfinished (restarted, or
//   saved and never resumed) are neither, so started >= won + lost.
// - bestScore: the highest score a game had when it cleared a level or ended.
// - bestTime, only for the modes with a clock (BestTimeOf): Challenge, the fastest round (the
//   seconds of play from its first level's start to its fifth level cleared); Survival, the
//   longest game (the seconds of play from its start to its end). Whole seconds, none until a
//   round or a game gave one.
// - pairs: pairs cleared; playSeconds: whole seconds of play; pairs a minute follow from the two.
// - hints, shuffles: items used (a shuffle the game spends on a stuck board counts too).
// Seconds of play are game time while the board is in play and the game is not paused: the time
// between levels, on a pop-up or under the pause dialog does not count.
//
// Every function reads or writes the store directly; only Reset flushes it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"

struct ModeFigures {
    std::int32_t started = 0;
    std::int32_t won = 0;
    std::int32_t lost = 0;
    std::int32_t bestScore = 0;
    std::optional<std::int32_t> bestTime;  // whole seconds
    std::int32_t pairs = 0;
    std::int32_t playSeconds = 0;
    std::int32_t hints = 0;
    std::int32_t shuffles = 0;

    bool operator==(const ModeFigures&) const = default;
};

// What a mode's best time is.
enum class BestTime {
    None,          // no clock: Leisure, Time
    FastestRound,  // Challenge: the fewest seconds for a round of five levels
    LongestGame,   // Survival: the most seconds a game lasted
};

class Statistics {
public:
    enum class Figure { started, won, lost, bestScore, bestTime, pairs, playSeconds, hints, shuffles };

    static constexpr std::string_view kKeyPrefix = "Stats.";
    // The modes and boards in the order the page and `dump` show them.
    static constexpr std::array<GameMode, 4> kModes = {GameMode::Leisure, GameMode::Time, GameMode::Challenge,
                                                       GameMode::Survival};
    static constexpr std::array<DifficultLevel, 2> kBoards = {DifficultLevel::Normal, DifficultLevel::Hard};

    // --- rules (pure) ---
    static BestTime BestTimeOf(GameMode mode);
    // Pairs cleared a minute of play; nothing before a whole second was played.
    static std::optional<double> PairsPerMinute(std::int32_t pairs, std::int32_t playSeconds);
    // The better of the best time so far and a new one of `seconds`, as `kind` ranks them: fewer
    // seconds for a fastest round, more for a longest game. Nothing for a mode without a clock.
    static std::optional<std::int32_t> BetterTime(BestTime kind, std::optional<std::int32_t> best,
                                                  std::int32_t seconds);
    // The figure's name as in its key and in `dump`'s "stats" ("started", ..., "bestTime", ...).
    static std::string_view FigureName(Figure figure);

    // --- the store ---
    static std::string Key(GameMode mode, DifficultLevel board, Figure figure);
    static ModeFigures Read(GameMode mode, DifficultLevel board);
    // Adds `delta` (0 or more) to a counting figure.
    static void Add(GameMode mode, DifficultLevel board, Figure figure, std::int32_t delta);
    static void RaiseBestScore(GameMode mode, DifficultLevel board, std::int32_t score);
    // Keeps `seconds` as the best time when it is better (BetterTime); nothing for a mode without a clock.
    static void OfferTime(GameMode mode, DifficultLevel board, std::int32_t seconds);
    // Removes every figure of every mode and board and flushes the store. The daily challenge's
    // streak and best are the challenge's own record and stay.
    static void Reset();
};
