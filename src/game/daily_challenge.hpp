#pragma once
// The daily challenge: one board a day, the same for every player, with one scored attempt a day
// and a streak of consecutive days played.
//
// The day is the UTC date of the wall clock the game reads (host::WallClock, so `--clock-offset`
// moves it as it moves the gift clocks). The board's seed is the 64-bit FNV-1a hash of the day's
// text "YYYY-MM-DD" (SeedOf), so every player, on any machine, gets the same board that day. The
// challenge is played with the Challenge rules on the Normal board, one level; a cleared board
// adds the whole seconds left on its clock to the score (ClearedScore).
//
// Starting the attempt uses it: the record of the day is written (and flushed) before the board
// shows, so quitting, crashing or being killed never gives a second attempt; such an attempt keeps
// the score it had when it was last recorded (the game records it whenever it saves: on leaving,
// pausing and quitting), else 0. The record keeps the latest day an attempt began, and a day at or
// before it is refused: a clock moved backwards never grants a second attempt for a day played.
//
// The rules (ParseDay .. Scored) are pure: a date and the stored record in, the new record out.
// The rest reads and writes them in the preference store under the k...Key names.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"

// What the home screen, the result pop-up and the statistics show of the challenge, for one day.
struct DailySummary {
    std::string day;               // "YYYY-MM-DD"
    bool played = false;           // no attempt is left for the day (played, or a day before the latest played)
    std::optional<int> score;      // the day's attempt's score; nothing when the day was not played
    int streak = 0;                // consecutive days played up to the day (0 once a day was missed)
    int bestStreak = 0;            // the longest streak ever
    std::optional<int> bestScore;  // the best attempt's score; nothing before the first attempt
};

// The stored record of the challenge.
struct DailyRecord {
    std::optional<std::string> lastDay;  // the latest day an attempt began, "YYYY-MM-DD"
    int lastScore = 0;                   // that attempt's score
    int streak = 0;                      // consecutive days played, ending on lastDay
    int bestStreak = 0;
    std::optional<int> bestScore;

    bool operator==(const DailyRecord&) const = default;
};

class DailyChallenge {
public:
    using Day = std::chrono::sys_days;

    // The store's keys (integers, but the day: a string).
    static constexpr const char* kLastDayKey = "DailyLastDay";
    static constexpr const char* kLastScoreKey = "DailyLastScore";
    static constexpr const char* kStreakKey = "DailyStreak";
    static constexpr const char* kBestStreakKey = "DailyBestStreak";
    static constexpr const char* kBestScoreKey = "DailyBestScore";

    // The challenge's fixed game: Challenge rules, Normal board, one level, played in a save area of
    // its own (never resumed), so the player's saved Challenge game stays as it was.
    static constexpr GameMode kMode = GameMode::Challenge;
    static constexpr DifficultLevel kBoard = DifficultLevel::Normal;
    static constexpr int kSaveArea = 8;

    // --- rules (pure) ---
    // The day of "YYYY-MM-DD" (years 0001 to 9999, a real date); nothing for any other text.
    static std::optional<Day> ParseDay(std::string_view text);
    static std::string FormatDay(Day day);
    // The UTC date of `moment`.
    static Day DayOf(std::chrono::system_clock::time_point moment);
    // The board's seed: FNV-1a (64 bits) of the day's text.
    static std::uint64_t SeedOf(std::string_view dayText);
    // What `record` says of `today`.
    static DailySummary SummaryOf(Day today, const DailyRecord& record);
    // The record once an attempt begins `today`: its score 0, the streak one longer when the latest
    // day played was yesterday, else 1. Nothing when `today` is at or before the latest day played.
    static std::optional<DailyRecord> Begin(Day today, const DailyRecord& record);
    // The record with the attempt of `day` at `score` (never lower than it was; the best follows).
    // Unchanged when the record's latest day is not `day` (a later attempt has begun since).
    static DailyRecord Scored(const DailyRecord& record, Day day, int score);
    // The score of a cleared board: the points plus the whole seconds left on the clock.
    static int ClearedScore(int score, float secondsLeft);

    // --- the store and the game's clock ---
    // Today, by the wall clock the game reads.
    static Day Today();
    // The stored record; values that cannot be right (a day that is not one, negative counts) read
    // as absent or 0, with a warning.
    static DailyRecord Load();
    // Writes `record` and flushes the store.
    static void Store(const DailyRecord& record);
    // Today's summary, from the store through the shifted clock.
    static DailySummary Summary();
    // Begins today's attempt: the record is written and flushed before this returns. The attempt's
    // day, or nothing when today has no attempt left.
    static std::optional<Day> BeginToday();
    // Records the attempt of `day` at `score` (flushed), as Scored says.
    static void RecordScore(Day day, int score);
};
