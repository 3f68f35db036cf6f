/*
 * Brings up and takes down the process-wide crash, analytics and notification services, and builds
 * the scene objects that live through every load. Start comes before the engine's objects exist
 * and Stop after they are gone, since both work on process-wide state; Stop undoes Start's steps
 * in reverse order. The game's event log is fed by one static listener, registered by address
 * between the two calls.
 */
#include "app/program/services.hpp"

#include <ostream>
#include <string>

#include "host/crash_report.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "monetisation/analytics/analytics_controller.hpp"
#include "monetisation/analytics/analytics_service.hpp"
#include "monetisation/analytics/full_screen_controller.hpp"
#include "monetisation/analytics/game_analytics.hpp"
#include "monetisation/analytics/notification_handler.hpp"
#include "monetisation/analytics/notification_service.hpp"
#include "monetisation/rewards/date_controller.hpp"

namespace app_services {
namespace {

// Reminder texts, in schedule order (every 72 hours after the latest start).
const char* const kReminderTexts[] = {
    "Your board is waiting: one more pair?",
    "Fresh boards to clear today.",
    "Can you beat your best score?",
    "Your saved game is right where you left it.",
};

// Static storage keeps the address handed to the event log valid from Start until Stop unregisters
// it.
GameAnalytics g_gameAnalytics;

void AnnounceEarlierCrash(const std::filesystem::path& dataDir, std::ostream& err) {
    const auto report = host::CrashReports::TakeUnannounced(dataDir);
    if (!report) return;
    err << "twinlink: the game stopped unexpectedly last time; a crash report was saved to " << report->string()
        << "\n";
}

}  // namespace

void Start(const std::filesystem::path& dataDir, std::ostream& err) {
    // Looked up before this run's crash reporting is installed, so a report announced here comes
    // from an earlier run.
    AnnounceEarlierCrash(dataDir, err);
    host::CrashReports::Install(dataDir);
    SetAnalyticsService(std::make_unique<LocalAnalyticsService>(dataDir / LocalAnalyticsService::kFileName));
    SetNotificationService(
        std::make_unique<ScheduleFileNotificationService>(dataDir / ScheduleFileNotificationService::kFileName));
    IGameEventLog::Register(&g_gameAnalytics);
}

void Stop() {
    // The listener goes first, so no game event reaches it once the analytics service is set to
    // null below.
    IGameEventLog::Unregister(&g_gameAnalytics);
    SetNotificationService(nullptr);
    SetAnalyticsService(nullptr);
    host::CrashReports::Uninstall();
}

void BuildStartupObjects() {
    host::GameObject* services = host::GameObject::Create("StartupServices");
    // Only the parent is marked; the four objects below are its children and stay with it across
    // loads.
    host::DontDestroyOnLoad(services);
    host::GameObject::Create("AnalyticsController", services)->AddComponent<AnalyticsController>();
    auto* reminders = host::GameObject::Create("NotificationHandler", services)->AddComponent<NotificationHandler>();
    // The texts are set after AddComponent returns, so code that runs while the component is being
    // added can't rely on them.
    reminders->Allnotificaiontexts.assign(std::begin(kReminderTexts), std::end(kReminderTexts));
    host::GameObject::Create("FullScreenController", services)->AddComponent<FullScreenController>();
    host::GameObject::Create("DateController", services)->AddComponent<DateController>();
}

}  // namespace app_services
