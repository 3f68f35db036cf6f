/*
 * Keeps tallies and records per mode and board in the preference store, one integer per figure.
 * Key builds the store key for readers and writers alike, and Stored turns absent or damaged
 * values into 0, so Read can fill a record even from an empty store. Add, RaiseBestScore and
 * OfferTime look at the old value before they write and do not flush the store themselves, while
 * Reset saves at its end.
 */
#include "game/statistics.hpp"

#include <algorithm>
#include <array>

#include "game/counter_limits.hpp"
#include "game/settings.hpp"
#include "host/prefs.hpp"

namespace {

// Reset walks this list, so a figure missing from it would keep its stored value after a reset.
constexpr std::array kFigures = {
    Statistics::Figure::started,     Statistics::Figure::won,      Statistics::Figure::lost,
    Statistics::Figure::bestScore,   Statistics::Figure::bestTime, Statistics::Figure::pairs,
    Statistics::Figure::playSeconds, Statistics::Figure::hints,    Statistics::Figure::shuffles};

// A stored figure; absent, of another type or below 0 (a damaged store) reads as 0.
std::int32_t Stored(const std::string& key) { return counters::ClampTally(host::Prefs::GetInt(key, 0)); }

}  // namespace

BestTime Statistics::BestTimeOf(GameMode mode) {
    switch (mode) {
        case GameMode::Challenge: return BestTime::FastestRound;
        case GameMode::Survival: return BestTime::LongestGame;
        case GameMode::Leisure:
        case GameMode::Time: break;
    }
    return BestTime::None;
}

std::optional<double> Statistics::PairsPerMinute(std::int32_t pairs, std::int32_t playSeconds) {
    if (playSeconds <= 0) return std::nullopt;
    // The count becomes a double before the multiplication, so a large tally cannot overflow; 30
    // pairs in 90 seconds give 20.0.
    return static_cast<double>(pairs < 0 ? 0 : pairs) * 60.0 / static_cast<double>(playSeconds);
}

std::optional<std::int32_t> Statistics::BetterTime(BestTime kind, std::optional<std::int32_t> best,
                                                   std::int32_t seconds) {
    if (kind == BestTime::None) return std::nullopt;
    // A round takes at least a second; a game of 0 seconds lasted nothing worth keeping.
    if (seconds <= 0) return best;
    if (!best) return seconds;
    // With a best of 80, an offer of 65 replaces it for the fastest round but leaves 80 for the
    // longest game.
    return kind == BestTime::FastestRound ? std::min(*best, seconds) : std::max(*best, seconds);
}

// These strings are part of the store keys, so changing one would cut off the figures already
// stored under it.
std::string_view Statistics::FigureName(Figure figure) {
    switch (figure) {
        case Figure::started: return "started";
        case Figure::won: return "won";
        case Figure::lost: return "lost";
        case Figure::bestScore: return "bestScore";
        case Figure::bestTime: return "bestTime";
        case Figure::pairs: return "pairs";
        case Figure::playSeconds: return "playSeconds";
        case Figure::hints: return "hints";
        case Figure::shuffles: return "shuffles";
    }
    return "";
}

// A win in Time on the Normal board is stored under the prefix followed by "TimeNormal.won".
std::string Statistics::Key(GameMode mode, DifficultLevel board, Figure figure) {
    std::string key(kKeyPrefix);
    key += Settings::BestScoreKey(mode, board);
    key += '.';
    key += FigureName(figure);
    return key;
}

ModeFigures Statistics::Read(GameMode mode, DifficultLevel board) {
    ModeFigures f;
    f.started = Stored(Key(mode, board, Figure::started));
    f.won = Stored(Key(mode, board, Figure::won));
    f.lost = Stored(Key(mode, board, Figure::lost));
    f.bestScore = counters::ClampScore(Stored(Key(mode, board, Figure::bestScore)));
    if (BestTimeOf(mode) != BestTime::None) {
        const std::int32_t seconds = Stored(Key(mode, board, Figure::bestTime));
        // An absent key reads as 0, so 0 is reported as no time instead of a record of 0 seconds.
        if (seconds > 0) f.bestTime = seconds;
    }
    f.pairs = Stored(Key(mode, board, Figure::pairs));
    f.playSeconds = Stored(Key(mode, board, Figure::playSeconds));
    f.hints = Stored(Key(mode, board, Figure::hints));
    f.shuffles = Stored(Key(mode, board, Figure::shuffles));
    return f;
}

void Statistics::Add(GameMode mode, DifficultLevel board, Figure figure, std::int32_t delta) {
    // Zero and negative amounts are dropped, so they cannot lower a tally.
    if (delta <= 0) return;
    const std::string key = Key(mode, board, figure);
    host::Prefs::SetInt(key, counters::AddTally(Stored(key), delta));
}

void Statistics::RaiseBestScore(GameMode mode, DifficultLevel board, std::int32_t score) {
    const std::string key = Key(mode, board, Figure::bestScore);
    const std::int32_t clamped = counters::ClampScore(score);
    // Strictly greater, so equalling the best writes nothing.
    if (clamped > Stored(key)) host::Prefs::SetInt(key, clamped);
}

void Statistics::OfferTime(GameMode mode, DifficultLevel board, std::int32_t seconds) {
    const BestTime kind = BestTimeOf(mode);
    const std::optional<std::int32_t> best = Read(mode, board).bestTime;
    const std::optional<std::int32_t> better = BetterTime(kind, best, seconds);
    // `better` equals `best` when the offer did not win and is empty for modes without a best
    // time; neither case writes.
    if (better && better != best) host::Prefs::SetInt(Key(mode, board, Figure::bestTime), *better);
}

void Statistics::Reset() {
    for (GameMode mode : Statistics::kModes)
        for (DifficultLevel board : Statistics::kBoards)
            for (Figure figure : kFigures) host::Prefs::DeleteKey(Key(mode, board, figure));
    host::Prefs::Save();
}
