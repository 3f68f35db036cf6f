/*
 * Builds the reminder schedule from parallel lists of texts and delays when the component awakes,
 * and hands it to the notification service as one replacement. The member fields act as the
 * current entry, from which FromFields makes each notification.
 */
#include "monetisation/analytics/notification_handler.hpp"

#include <chrono>
#include <limits>

#include "host/handle.hpp"
#include "host/log.hpp"
#include "host/random.hpp"
#include "host/wall_clock.hpp"
#include "monetisation/analytics/notification_service.hpp"

namespace {
host::Handle<NotificationHandler> g_instance;
}

NotificationHandler* NotificationHandler::Instance() { return g_instance.get(); }

void NotificationHandler::OnDestroy() {
    if (g_instance.get() == this) g_instance.reset();
}

void NotificationHandler::Awake() {
    g_instance = host::Handle<NotificationHandler>(this);
    INotificationService* service = NotificationService();
    if (!service) {
        host::Log::Warning("Notifications: no notification service on this platform; no reminders");
        return;
    }
    // One change: what was pending goes and the new schedule comes in one replacement.
    std::vector<LocalNotification> schedule;
    // Stops at the shorter list: three texts with two delays give two reminders.
    for (std::size_t i = 0; i < Allnotificaiontexts.size() && i < AllTimervalueinhrs.size(); ++i) {
        // These fields keep the last entry after the loop, and a later SetNotifications call
        // builds from them.
        Notificationindexvalue = static_cast<int>(i);
        Timervalueinhrs = AllTimervalueinhrs[i];
        content = Allnotificaiontexts[i];
        schedule.push_back(FromFields());
    }
    service->ReplaceAll(schedule);
}

// Adds one reminder to the schedule rather than replacing it; the argument has no effect.
void NotificationHandler::SetNotifications(const std::string& /*NotificationType*/) {
    if (INotificationService* service = NotificationService()) service->Schedule(FromFields());
}

LocalNotification NotificationHandler::FromFields() const {
    LocalNotification n;
    n.id = host::Random::Range(0, std::numeric_limits<int>::max());
    n.delayHours = Timervalueinhrs;
    // Counted from the moment of building, so a delay of 24 falls due 24 hours after this call.
    n.due = host::WallClock::Now() + std::chrono::hours(Timervalueinhrs);
    n.title = productName;
    n.message = " " + content;
    n.ticker = "Ticker";
    n.sound = n.vibration = n.light = true;
    n.smallIcon = "bell";
    n.smallIconColor[0] = 0.0f;
    n.smallIconColor[1] = 0.5f;
    n.smallIconColor[2] = 0.0f;
    n.smallIconColor[3] = 1.0f;
    n.largeIcon = "app_icon";
    return n;
}
