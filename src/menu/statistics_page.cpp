/*
 * Fills the statistics page from the stored figures. Showing the page, switching the board and
 * resetting all end in Refresh, which reads each mode's figures for board_, formats them and
 * writes them to the labels. The page keeps no figures itself, only the chosen board, so each
 * Refresh shows what the store holds at that moment. Missing labels and tabs are skipped.
 */
#include "menu/statistics_page.hpp"

#include <cmath>
#include <cstdio>

#include "dialogs/ui_kit.hpp"
#include "game/statistics.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"

namespace {

constexpr const char* kNone = "\u2014";  // an em dash: no figure yet

void Put(const host::Handle<host::Text>& label, const std::string& text) {
    if (host::Text* t = label.get()) t->SetText(text);
}

void Tint(const host::Handle<host::Image>& tab, bool chosen) {
    if (host::Image* image = tab.get()) image->SetColor(chosen ? ui_kit::colors::kAccent : ui_kit::colors::kButton);
}

}  // namespace

std::string StatisticsPage::TimeText(std::optional<int> seconds) {
    // Zero is a real time and gives "0:00"; only a missing or negative one gives the dash.
    if (!seconds || *seconds < 0) return kNone;
    // For 3725 seconds this gives h = 1, m = 62 % 60 = 2 and s = 5, shown as "1:02:05"; 125
    // seconds gives "2:05".
    const int h = *seconds / 3600, m = *seconds / 60 % 60, s = *seconds % 60;
    char text[32];
    if (h > 0)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", h, m, s);
    else
        std::snprintf(text, sizeof text, "%d:%02d", m, s);
    return text;
}

std::string StatisticsPage::PerMinuteText(std::optional<double> perMinute) {
    // The empty check must come first because the others read the value. Infinity and NaN also
    // show the dash.
    if (!perMinute || !std::isfinite(*perMinute) || *perMinute < 0.0) return kNone;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", *perMinute);
    return text;
}

// The mode alone picks the wording. A timed mode without a record reads "Fastest round" or
// "Longest game" followed by the dash, and an untimed mode ignores `seconds`.
std::string StatisticsPage::BestTimeLine(GameMode mode, std::optional<int> seconds) {
    switch (Statistics::BestTimeOf(mode)) {
        case BestTime::FastestRound: return "Fastest round " + TimeText(seconds);
        case BestTime::LongestGame: return "Longest game " + TimeText(seconds);
        case BestTime::None: break;
    }
    return "No clock";
}

void StatisticsPage::ShowBoard(DifficultLevel board) {
    board_ = board;
    Refresh();
}

void StatisticsPage::Refresh() {
    Tint(normalTab, board_ == DifficultLevel::Normal);
    Tint(hardTab, board_ == DifficultLevel::Hard);
    // Cards and modes are paired by index alone, so reordering Statistics::kModes moves figures to
    // other cards.
    for (std::size_t i = 0; i < cards.size() && i < Statistics::kModes.size(); ++i) {
        const GameMode mode = Statistics::kModes[i];
        const ModeFigures f = Statistics::Read(mode, board_);
        const ModeCard& card = cards[i];
        Put(card.started, std::to_string(f.started));
        Put(card.won, std::to_string(f.won));
        Put(card.lost, std::to_string(f.lost));
        Put(card.bestScore, std::to_string(f.bestScore));
        Put(card.pairs, std::to_string(f.pairs));
        Put(card.pairsPerMinute, PerMinuteText(Statistics::PairsPerMinute(f.pairs, f.playSeconds)));
        Put(card.hints, std::to_string(f.hints));
        Put(card.shuffles, std::to_string(f.shuffles));
        Put(card.bestTime, BestTimeLine(mode, f.bestTime));
    }
    // The daily figures don't depend on board_ and stay the same when the board is switched.
    const DailySummary daily = DailyChallenge::Summary();
    Put(dailyStreak, std::to_string(daily.streak));
    Put(dailyBestStreak, std::to_string(daily.bestStreak));
    Put(dailyBestScore, daily.bestScore ? std::to_string(*daily.bestScore) : std::string(kNone));
}

// Resets at once without asking, so any confirmation must come before this call. The chosen board
// stays selected.
void StatisticsPage::ResetFigures() {
    Statistics::Reset();
    Refresh();
}

// board_ isn't reset here, so the page comes back on the board last shown.
void StatisticsPage::OnEnable() { Refresh(); }
