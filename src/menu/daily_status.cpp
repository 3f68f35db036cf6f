/*
 * Shows the daily challenge record on the home screen. Refresh takes one DailySummary and derives
 * all labels and the visibility of two controls from it, so they agree with each other. Start
 * calls it at once and Update repeats it at intervals; the static functions only build text or
 * read the clock.
 */
#include "menu/daily_status.hpp"

#include <algorithm>
#include <chrono>

#include "host/game_object.hpp"
#include "host/time.hpp"
#include "host/ui/text.hpp"
#include "host/wall_clock.hpp"

namespace {

// Sets the text only when it changes, so an idle home screen does not draw again.
void SetLabel(const host::Handle<host::Text>& label, const std::string& text) {
    host::Text* t = label.get();
    if (t && t->text() != text) t->SetText(text);
}

}  // namespace

std::string DailyStatus::ButtonStatus(const DailySummary& s) {
    const std::string streak = " \u00b7 streak " + std::to_string(s.streak);
    // The score is tested before played, because a day can be marked played without having a
    // score.
    if (s.score) return "Today: " + std::to_string(*s.score) + " points" + streak;
    return (s.played ? "Played" : "Not played today") + streak;
}

std::string DailyStatus::TodayLine(const DailySummary& s) {
    if (s.score) return "Played today: " + std::to_string(*s.score) + " points";
    if (s.played) return "Played: your clock reads a day already played";
    return "Not played yet today";
}

std::string DailyStatus::StreakCaption(int days) {
    return "Streak " + std::to_string(days) + (days == 1 ? " day" : " days");
}

std::string DailyStatus::NextBoardCaption(long seconds) {
    // Rounds up to whole minutes and shows at least 1: 61 seconds give (61 + 59) / 60 = 2, while 0
    // gives 1. From 3541 seconds on this makes 60, shown as "1 h 0 min".
    const long minutes = std::max(1L, (seconds + 59) / 60);
    if (minutes < 60) return "Next board in " + std::to_string(minutes) + " min";
    return "Next board in " + std::to_string(minutes / 60) + " h " + std::to_string(minutes % 60) + " min";
}

long DailyStatus::SecondsToNextBoard() {
    const auto now = host::WallClock::Now();
    // Uses the same reading as the subtraction below, so midnight cannot fall between two
    // readings.
    const auto next = std::chrono::system_clock::time_point(DailyChallenge::DayOf(now) + std::chrono::days{1});
    return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(next - now).count());
}

void DailyStatus::Refresh() {
    const DailySummary s = DailyChallenge::Summary();
    SetLabel(buttonStatus, ButtonStatus(s));
    SetLabel(dayText, "Board of " + s.day);
    SetLabel(todayText, TodayLine(s));
    SetLabel(streakText, StreakCaption(s.streak) + " \u00b7 longest " + std::to_string(s.bestStreak));
    SetLabel(bestText, s.bestScore ? "Best " + std::to_string(*s.bestScore) : std::string("No attempt yet"));
    // Play and the next-board caption take turns: played hides one and shows the other. SetActive
    // is called only on a change.
    if (host::GameObject* play = playButton.get(); play && play->activeSelf() == s.played) play->SetActive(!s.played);
    if (host::Text* next = nextText.get()) {
        if (next->gameObject()->activeSelf() != s.played) next->gameObject()->SetActive(s.played);
        if (s.played) SetLabel(nextText, NextBoardCaption(SecondsToNextBoard()));
    }
}

void DailyStatus::Start() { Refresh(); }

void DailyStatus::Update() {
    // Unscaled time, so the refresh goes on when game time is slowed or stopped.
    sinceRefresh_ += host::Time::unscaledDeltaTime();
    if (sinceRefresh_ < kRefreshSeconds) return;
    sinceRefresh_ = 0.0f;
    Refresh();
}
