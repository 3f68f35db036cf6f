/*
 * Translates the game's events into named analytics events with text parameters and hands them to
 * the current analytics controller. Nothing is stored here: without a controller an event is
 * dropped.
 */
#include "monetisation/analytics/game_analytics.hpp"

#include <string>

#include "monetisation/analytics/analytics_controller.hpp"

namespace {

// "Time/Normal".
std::string ModeName(GameMode mode, DifficultLevel difficulty) {
    return std::string(GameModeName(mode)) + "/" + std::string(DifficultLevelName(difficulty));
}

// The controller may wait for its start-up check, so an early event can block the game's calling
// thread.
void Log(const char* event, const char* parameter, const std::string& value) {
    if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->LogAnalyticsEvent(event, parameter, value);
}

}  // namespace

void GameAnalytics::GameStarted(GameMode mode, DifficultLevel difficulty, bool resumed) {
    // A saved Time game at Normal is logged as "Time/Normal resumed", a new one as "Time/Normal".
    Log(AnalyticsController::kGameStart, "mode", ModeName(mode, difficulty) + (resumed ? " resumed" : ""));
}

void GameAnalytics::LevelCompleted(GameMode, DifficultLevel, int level, int) {
    Log(AnalyticsController::kLevelComplete, "level", std::to_string(level));
}

void GameAnalytics::GameOver(GameMode, DifficultLevel, int, int score) {
    Log(AnalyticsController::kGameOver, "score", std::to_string(score));
}

void GameAnalytics::ReplaySaved(const std::string& file) { Log(AnalyticsController::kReplaySaved, "file", file); }

void GameAnalytics::DailyChallengePlayed(const std::string& day, int score, int streak, const std::string& result) {
    // Calls the controller directly because the Log helper carries just one parameter, while this
    // event has four.
    if (AnalyticsController* analytics = AnalyticsController::Instance())
        analytics->LogAnalyticsEvent(
            AnalyticsController::kDailyChallenge,
            {{"day", day}, {"score", std::to_string(score)}, {"streak", std::to_string(streak)}, {"result", result}});
}
