#pragma once

#include <algorithm>
#include <cstdint>

// The ranges of the game's counters. Stored values come from a file that anything may have written,
// and play adds to counters without end, so every counter read from the store on resume is clamped
// into its range and every change saturates at the range's ends instead of overflowing (signed
// overflow is undefined behaviour: a sanitizer build stops, a release build wraps to a negative
// score).
//
// - Score, of a game and as a best score: 0 to 999 999 999. Nine digits fit every score label; at
//   2 points a pair and 25 or 50 pairs a level that is some ten million levels, beyond any game. Play
//   never takes a score below 0: buys need at least their price.
// - Items (hint, shuffle and extra-time items): 0 to 99 999. A game gains one hint a level and buys a
//   few with score; no game comes near the top, and a count plus any gain stays far inside 32 bits.
// - Remaining time of the level clock: 0 to 36 000 seconds (ten hours). The longest clock a mode sets is
//   720 s, and bought time comes 30 s for 3 500 points. Below 2^16 s a float still counts down by
//   single frames (its step there is 1/128 s, a frame 1/60 s).
// - Level: 1 to 5, the levels cycle; a stored level outside that range is no game to resume.
// - Coins (the stored "MyCoins"): 0 to 999 999 999, as the score. A gift brings at most a million
//   (the ad configuration's limit), so a count plus any gift stays far inside 32 bits.
// - Tallies (starts of the game, visits of a page): 0 to 2 147 483 647, the top of a stored
//   integer; a tally that reached it stays there.
namespace counters {

inline constexpr std::int32_t kMaxScore = 999'999'999;
inline constexpr std::int32_t kMaxItems = 99'999;
inline constexpr std::int32_t kMaxRemainSeconds = 36'000;
inline constexpr std::int32_t kMaxCoins = 999'999'999;
inline constexpr std::int32_t kMaxTally = INT32_MAX;

// `value` brought into [lo, hi].
constexpr std::int32_t Clamp(std::int64_t value, std::int32_t lo, std::int32_t hi) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, lo, hi));
}
// `value` + `delta`, saturated at the ends of [lo, hi].
constexpr std::int32_t Add(std::int32_t value, std::int32_t delta, std::int32_t lo, std::int32_t hi) {
    return Clamp(static_cast<std::int64_t>(value) + delta, lo, hi);
}

constexpr std::int32_t ClampScore(std::int64_t score) { return Clamp(score, 0, kMaxScore); }
constexpr std::int32_t AddScore(std::int32_t score, std::int32_t delta) { return Add(score, delta, 0, kMaxScore); }
constexpr std::int32_t ClampItems(std::int64_t items) { return Clamp(items, 0, kMaxItems); }
constexpr std::int32_t AddItems(std::int32_t items, std::int32_t delta) { return Add(items, delta, 0, kMaxItems); }
constexpr std::int32_t ClampCoins(std::int64_t coins) { return Clamp(coins, 0, kMaxCoins); }
constexpr std::int32_t AddCoins(std::int32_t coins, std::int32_t delta) { return Add(coins, delta, 0, kMaxCoins); }
constexpr std::int32_t ClampTally(std::int64_t tally) { return Clamp(tally, 0, kMaxTally); }
constexpr std::int32_t AddTally(std::int32_t tally, std::int32_t delta) { return Add(tally, delta, 0, kMaxTally); }
// Seconds on the level clock; NaN reads as 0.
constexpr float ClampRemainTime(float seconds) {
    return seconds > 0.0f ? std::min(seconds, static_cast<float>(kMaxRemainSeconds)) : 0.0f;
}

}  // namespace counters
