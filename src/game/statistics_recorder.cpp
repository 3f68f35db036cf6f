#include "game/statistics_recorder.hpp"

#include <algorithm>
#include <cmath>

#include "game/settings.hpp"
#include "host/prefs.hpp"

namespace {

// The longest tally a save keeps, in seconds (about 31 years): a stored value beyond it, or below
// 0, comes from a damaged store and times nothing.
constexpr double kMaxTallySeconds = 1.0e9;

// Whole seconds of `seconds` (0 or more, at most kMaxTallySeconds).
std::int32_t Whole(double seconds) { return static_cast<std::int32_t>(std::floor(seconds)); }

std::optional<double> ReadSeconds(const std::string& key) {
    const float stored = host::Prefs::GetFloat(key, -1.0f);
    if (!(stored >= 0.0f) || stored > kMaxTallySeconds) return std::nullopt;
    return static_cast<double>(stored);
}

}  // namespace

std::string StatisticsRecorder::TallyKey(std::string_view baseKey) const {
    return std::string(baseKey) + std::to_string(game_ ? game_->area : Settings::SaveMode());
}

void StatisticsRecorder::Count(Statistics::Figure figure, std::int32_t delta) const {
    if (game_) Statistics::Add(game_->mode, game_->board, figure, delta);
}

void StatisticsRecorder::Began(GameMode mode, DifficultLevel board, bool resumed) {
    game_ = Game{mode, board, Settings::SaveMode()};
    over_ = false;
    unbookedSeconds_ = 0.0;
    if (!resumed) {
        won_ = false;
        gameSeconds_ = 0.0;
        roundSeconds_ = 0.0;
        Count(Statistics::Figure::started, 1);
        // The area's tally is this game's from now on, not the one of the game it replaces.
        SaveTally();
        return;
    }
    won_ = host::Prefs::GetInt(TallyKey(kGameWonKey), 0) == 1;
    gameSeconds_ = ReadSeconds(TallyKey(kGameSecondsKey));
    roundSeconds_ = ReadSeconds(TallyKey(kRoundSecondsKey));
}

void StatisticsRecorder::Played(double seconds) {
    if (!recording() || !(seconds > 0.0) || seconds > kMaxTallySeconds) return;
    if (gameSeconds_) gameSeconds_ = std::min(*gameSeconds_ + seconds, kMaxTallySeconds);
    if (roundSeconds_) roundSeconds_ = std::min(*roundSeconds_ + seconds, kMaxTallySeconds);
    unbookedSeconds_ += seconds;
    if (unbookedSeconds_ < 1.0) return;
    const double whole = std::floor(unbookedSeconds_);
    Count(Statistics::Figure::playSeconds, Whole(whole));
    unbookedSeconds_ -= whole;
}

void StatisticsRecorder::PairCleared() {
    if (recording()) Count(Statistics::Figure::pairs, 1);
}

void StatisticsRecorder::HintUsed() {
    if (recording()) Count(Statistics::Figure::hints, 1);
}

void StatisticsRecorder::ShuffleUsed() {
    if (recording()) Count(Statistics::Figure::shuffles, 1);
}

void StatisticsRecorder::LevelCleared(int score, bool lastOfRound) {
    if (!recording()) return;
    Statistics::RaiseBestScore(game_->mode, game_->board, score);
    if (!lastOfRound) return;
    if (!won_) {
        won_ = true;
        Count(Statistics::Figure::won, 1);
    }
    if (roundSeconds_ && Statistics::BestTimeOf(game_->mode) == BestTime::FastestRound)
        Statistics::OfferTime(game_->mode, game_->board, Whole(*roundSeconds_));
    roundSeconds_ = 0.0;  // the next round is timed from its first level
}

void StatisticsRecorder::Ended(int score) {
    if (!recording()) return;
    Statistics::RaiseBestScore(game_->mode, game_->board, score);
    if (!won_) Count(Statistics::Figure::lost, 1);
    if (gameSeconds_ && Statistics::BestTimeOf(game_->mode) == BestTime::LongestGame)
        Statistics::OfferTime(game_->mode, game_->board, Whole(*gameSeconds_));
    over_ = true;
    // The area holds no game any more: its tally goes with it.
    for (std::string_view key : {kGameWonKey, kGameSecondsKey, kRoundSecondsKey}) host::Prefs::DeleteKey(TallyKey(key));
}

void StatisticsRecorder::SaveTally() const {
    if (!recording()) return;
    host::Prefs::SetInt(TallyKey(kGameWonKey), won_ ? 1 : 0);
    host::Prefs::SetFloat(TallyKey(kGameSecondsKey), gameSeconds_ ? static_cast<float>(*gameSeconds_) : -1.0f);
    host::Prefs::SetFloat(TallyKey(kRoundSecondsKey), roundSeconds_ ? static_cast<float>(*roundSeconds_) : -1.0f);
}
