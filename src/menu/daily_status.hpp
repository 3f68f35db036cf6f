#pragma once

#include <string>

#include "game/daily_challenge.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The home screen's daily challenge: the status on the DailyButton and the DailyDialog's texts and
// Play control, kept up to date with the record and the wall clock the game reads (looked at twice
// a second, so a day that turns, or a clock a script moves, shows at once). Every field is optional.
class DailyStatus : public host::Component {
public:
    // --- designer fields ---
    host::Handle<host::Text> buttonStatus;      // on the DailyButton: ButtonStatus
    host::Handle<host::Text> dayText;           // "Board of 2027-01-02"
    host::Handle<host::Text> todayText;         // TodayLine
    host::Handle<host::Text> streakText;        // "Streak 3 days · longest 5"
    host::Handle<host::Text> bestText;          // "Best 187" or "No attempt yet"
    host::Handle<host::GameObject> playButton;  // shown while today has its attempt
    host::Handle<host::Text> nextText;          // shown once it is played: NextBoardCaption

    static constexpr float kRefreshSeconds = 0.5f;

    // "Not played today · streak 3", "Today: 87 points · streak 3".
    static std::string ButtonStatus(const DailySummary& summary);
    // "Not played yet today", "Played today: 87 points".
    static std::string TodayLine(const DailySummary& summary);
    // "Streak 1 day", "Streak 3 days".
    static std::string StreakCaption(int days);
    // "Next board in 5 h 12 min" (or "in 12 min") for `seconds` to the next UTC day.
    static std::string NextBoardCaption(long seconds);
    // Seconds from the wall clock the game reads to the start of the next UTC day.
    static long SecondsToNextBoard();

    // Reads the record and shows it.
    void Refresh();

    void Start() override;
    void Update() override;

private:
    float sinceRefresh_ = 0.0f;
};
