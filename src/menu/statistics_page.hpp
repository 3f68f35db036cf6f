#pragma once
// The statistics page of the home screen: the figures (game/statistics.hpp) of the four modes on
// one board at a time, a switch between the two boards, the daily challenge's streak and best
// (game/daily_challenge.hpp), and the reset of every figure. The page
// only shows and resets; the game keeps the figures as it plays (StatisticsRecorder).
//
// It lives on the page's dialog object and fills its labels whenever the dialog shows (so also
// when the reset's confirmation closes over it) and when the board is switched.

#include <array>
#include <optional>
#include <string>

#include "game/daily_challenge.hpp"
#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class Image;
class Text;
}  // namespace host

class StatisticsPage : public host::Component {
public:
    // The labels of one mode's card (designer); any may be missing.
    struct ModeCard {
        host::Handle<host::Text> started, won, lost, bestScore, pairs, pairsPerMinute, hints, shuffles;
        host::Handle<host::Text> bestTime;  // "Fastest round 2:05", "Longest game 12:40", "No clock"
    };

    // --- designer fields ---
    std::array<ModeCard, 4> cards;  // in the order of Statistics::kModes
    host::Handle<host::Image> normalTab, hardTab;
    // The daily challenge's streak, its best streak and its best score.
    host::Handle<host::Text> dailyStreak, dailyBestStreak, dailyBestScore;

    DifficultLevel board() const { return board_; }
    // Shows the figures of `board`.
    void ShowBoard(DifficultLevel board);
    // Fills every label from the store.
    void Refresh();
    // Resets every figure (the confirmation's yes) and shows the zeros.
    void ResetFigures();

    // --- texts (pure) ---
    // "m:ss", or "h:mm:ss" from an hour; "-" for none.
    static std::string TimeText(std::optional<int> seconds);
    // One decimal ("12.5"); "-" for none.
    static std::string PerMinuteText(std::optional<double> perMinute);
    // What a mode's best time is called, with the time: "Fastest round 2:05"; "No clock" without one.
    static std::string BestTimeLine(GameMode mode, std::optional<int> seconds);

    void OnEnable() override;

private:
    DifficultLevel board_ = DifficultLevel::Normal;
};
