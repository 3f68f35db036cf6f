#pragma once
// Brings up the analytics and crash-reporting service at start-up and logs the game's events.
// The service's start-up check completes on a worker thread, and its continuation
// (InitializeAnalytics) runs there: the flags it writes are atomics that only go from false to
// true, so the main thread, reading false, merely skips an event.

#include <atomic>
#include <string>

#include "host/component.hpp"
#include "monetisation/analytics/analytics_service.hpp"

enum class AnalyticsInitResult { None, Success };

class AnalyticsController : public host::Component {
public:
    static AnalyticsController* Instance();

    std::atomic<const AnalyticsApp*> app{nullptr};
    std::atomic<bool> IsAnalyticsInitialized{false};
    std::atomic<AnalyticsInitResult> analyticsInitResult{AnalyticsInitResult::None};
    std::string topic = "TestTopic";  // not read

    // Logs event `_log` with the one parameter `paramname` = `value` once initialised; otherwise
    // does nothing. An error of the service is caught and logged.
    void LogAnalyticsEvent(const std::string& _log, const std::string& paramname, const std::string& value);
    // The same with several parameters, in their order.
    void LogAnalyticsEvent(const std::string& _log, const AnalyticsParameters& parameters);
    // Switches analytics and crash-report collection on (the continuation of the start-up check).
    void InitializeAnalytics();
    // Logs kRewardedVideo with the outcome told to the waiting callback, through the controller
    // while there is one.
    static void LogRewardedVideo(bool rewarded);
    // Crash-report test actions (debug controls).
    void ThrowUncaughtException();
    void LogCaughtException();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Events the game logs, with their parameter names.
    static constexpr const char* kGameStart = "game_start";          // "mode": "Time/Normal"
    static constexpr const char* kLevelComplete = "level_complete";  // "level"
    static constexpr const char* kGameOver = "game_over";            // "score"
    static constexpr const char* kReplaySaved = "replay_saved";      // "file": the kept replay's name
    static constexpr const char* kRewardedVideo = "rewarded_video";  // "outcome": "rewarded" | "not_rewarded"
    // "day", "score", "streak", "result": "cleared" | "lost" | "left"
    static constexpr const char* kDailyChallenge = "daily_challenge";
};
