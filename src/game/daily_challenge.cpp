/*
 * Turns stored preferences into one scored attempt per date and a running streak. Starting an
 * attempt loads the record, lets Begin accept or refuse the day, and stores the result before
 * handing the day back; that day is then the key with which later scores are recorded. State is
 * kept in the preference store between calls, so each operation loads the record afresh. Dates are
 * compared as day numbers and stored as text, with ParseDay and FormatDay converting between them.
 */
#include "game/daily_challenge.hpp"

#include <cmath>
#include <cstdio>
#include <set>

#include "game/counter_limits.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/wall_clock.hpp"

namespace {

using std::chrono::days;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The record is read again and again (the home screen looks twice a second): a value that cannot
// be right is said once a run, not at every read.
void WarnOnce(const std::string& message) {
    static std::set<std::string> said;
    // The whole message is the key, so a different bad value under the same store key is still
    // reported.
    if (said.insert(message).second) host::Log::Warning(message);
}

// The caller must have checked that the range lies inside the text and holds only digits; nothing
// is checked here.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// A stored count that must not be negative: read as 0 (with a warning) when it is.
int StoredCount(const char* key, std::int32_t maxValue) {
    const std::int32_t value = host::Prefs::GetInt(key, 0);
    if (value < 0) {
        WarnOnce(std::string("The daily challenge's ") + key + " is " + std::to_string(value) +
                 ", which cannot be; reading it as 0");
        return 0;
    }
    return std::min(value, maxValue);
}

}  // namespace

std::optional<DailyChallenge::Day> DailyChallenge::ParseDay(std::string_view text) {
    // The length test comes first because the later tests index fixed positions.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (!IsDigit(text[i])) return std::nullopt;
    const int y = Digits(text, 0, 4);
    const auto ymd =
        std::chrono::year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(Digits(text, 5, 2))},
                                    std::chrono::day{static_cast<unsigned>(Digits(text, 8, 2))}};
    // Digits alone do not make a date: "2023-02-29" gets this far and is refused by ok().
    if (y < 1 || !ymd.ok()) return std::nullopt;
    return Day(ymd);
}

std::string DailyChallenge::FormatDay(Day day) {
    const std::chrono::year_month_day ymd{day};
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return out;
}

DailyChallenge::Day DailyChallenge::DayOf(std::chrono::system_clock::time_point moment) {
    // Floor rounds towards the past, so a moment before 1970 also falls on its own date, where
    // truncation would give the next one.
    return std::chrono::floor<days>(moment);
}

std::uint64_t DailyChallenge::SeedOf(std::string_view dayText) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a offset basis
    // The bytes must be read as unsigned: a sign-extended char would alter the upper bits of the
    // hash.
    for (unsigned char c : dayText) {
        hash ^= c;
        hash *= 1099511628211ull;  // FNV prime
    }
    return hash;
}

DailySummary DailyChallenge::SummaryOf(Day today, const DailyRecord& record) {
    DailySummary s;
    s.day = FormatDay(today);
    s.bestStreak = record.bestStreak;
    s.bestScore = record.bestScore;
    const std::optional<Day> last = record.lastDay ? ParseDay(*record.lastDay) : std::nullopt;
    // Without a readable day the streak stays 0 and the day unplayed, though the bests are still
    // reported.
    if (!last) return s;
    s.played = today <= *last;
    if (today == *last) s.score = record.lastScore;
    // The streak holds through the day after the latest day played (it may still go on); a clock
    // that reads a day before it keeps it as well.
    s.streak = today <= *last + days{1} ? record.streak : 0;
    return s;
}

std::optional<DailyRecord> DailyChallenge::Begin(Day today, const DailyRecord& record) {
    const std::optional<Day> last = record.lastDay ? ParseDay(*record.lastDay) : std::nullopt;
    if (last && today <= *last) return std::nullopt;
    DailyRecord next = record;
    next.lastDay = FormatDay(today);
    next.lastScore = 0;
    // With a streak of 4 ending on 9 March, beginning on 10 March gives 5, and beginning on 11
    // March gives 1.
    next.streak = last && today == *last + days{1} ? counters::AddTally(record.streak, 1) : 1;
    next.bestStreak = std::max(record.bestStreak, next.streak);
    // From its start an attempt counts, at 0 until it scores.
    next.bestScore = std::max(record.bestScore.value_or(0), 0);
    return next;
}

DailyRecord DailyChallenge::Scored(const DailyRecord& record, Day day, int score) {
    // An unreadable stored day parses to nothing, which equals no day, so the record comes back
    // unchanged.
    if (!record.lastDay || ParseDay(*record.lastDay) != day) return record;
    DailyRecord next = record;
    next.lastScore = std::max(record.lastScore, counters::ClampScore(score));
    next.bestScore = std::max(record.bestScore.value_or(0), next.lastScore);
    return next;
}

int DailyChallenge::ClearedScore(int score, float secondsLeft) {
    // The cap keeps the later conversion to an integer in range, and NaN fails the comparison and
    // counts as 0. For example, 100 points with 37.8 seconds left give 137.
    const float whole = secondsLeft > 0.0f ? std::floor(std::min(secondsLeft, 1.0e6f)) : 0.0f;
    return counters::AddScore(counters::ClampScore(score), static_cast<std::int32_t>(whole));
}

DailyChallenge::Day DailyChallenge::Today() { return DayOf(host::WallClock::Now()); }

DailyRecord DailyChallenge::Load() {
    DailyRecord r;
    if (host::Prefs::HasKey(kLastDayKey)) {
        const std::string text = host::Prefs::GetString(kLastDayKey, "");
        if (ParseDay(text))
            r.lastDay = text;
        else
            WarnOnce("The daily challenge's latest day \"" + text + "\" is not a date; reading none");
    }
    r.lastScore = StoredCount(kLastScoreKey, counters::kMaxScore);
    r.streak = StoredCount(kStreakKey, counters::kMaxTally);
    // The best is never below the current streak: a stored best of 3 beside a streak of 5 reads as
    // 5.
    r.bestStreak = std::max(StoredCount(kBestStreakKey, counters::kMaxTally), r.streak);
    if (host::Prefs::HasKey(kBestScoreKey)) r.bestScore = StoredCount(kBestScoreKey, counters::kMaxScore);
    return r;
}

void DailyChallenge::Store(const DailyRecord& record) {
    // An absent value deletes its key, since Load tells "none" from a stored value by HasKey.
    if (record.lastDay)
        host::Prefs::SetString(kLastDayKey, *record.lastDay);
    else
        host::Prefs::DeleteKey(kLastDayKey);
    host::Prefs::SetInt(kLastScoreKey, record.lastScore);
    host::Prefs::SetInt(kStreakKey, record.streak);
    host::Prefs::SetInt(kBestStreakKey, record.bestStreak);
    if (record.bestScore)
        host::Prefs::SetInt(kBestScoreKey, *record.bestScore);
    else
        host::Prefs::DeleteKey(kBestScoreKey);
    if (!host::Prefs::Save()) host::Log::Warning("The daily challenge's record could not be saved");
}

DailySummary DailyChallenge::Summary() { return SummaryOf(Today(), Load()); }

std::optional<DailyChallenge::Day> DailyChallenge::BeginToday() {
    // The clock is read once, so the day checked, stored and returned is the same even if midnight
    // passes meanwhile.
    const Day today = Today();
    const std::optional<DailyRecord> next = Begin(today, Load());
    if (!next) return std::nullopt;
    Store(*next);
    return today;
}

void DailyChallenge::RecordScore(Day day, int score) {
    const DailyRecord record = Load();
    const DailyRecord next = Scored(record, day, score);
    // An unchanged record is not written, which spares a flush when the same or a lower score is
    // reported again.
    if (next != record) Store(next);
}
