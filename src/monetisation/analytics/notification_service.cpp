/*
 * Holds the process's single notification service behind a pointer that may be null, and
 * implements a service whose schedule is a vector mirrored to a JSON file. Each change edits the
 * vector first and then calls Write, which serialises the whole vector again, so the next
 * successful write also carries any change an earlier failed one left out. Callers get no result;
 * a failure shows only in the log.
 */
#include "monetisation/analytics/notification_service.hpp"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "host/log.hpp"
#include "host/safe_file.hpp"

namespace {
std::unique_ptr<INotificationService> g_service;
}

INotificationService* NotificationService() { return g_service.get(); }
void SetNotificationService(std::unique_ptr<INotificationService> service) { g_service = std::move(service); }

std::string UtcStamp(host::WallClock::clock::time_point moment) {
    const std::time_t t = host::WallClock::clock::to_time_t(moment);
    std::tm utc{};
    // gmtime_r fills the caller's struct, where gmtime would hand out storage shared by the whole
    // process.
    gmtime_r(&t, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

ScheduleFileNotificationService::ScheduleFileNotificationService(std::filesystem::path file) : file_(std::move(file)) {}

void ScheduleFileNotificationService::CancelAll() {
    scheduled_.clear();
    Write();
}

void ScheduleFileNotificationService::Schedule(const LocalNotification& notification) {
    scheduled_.push_back(notification);
    Write();
}

// With 14 reminders the inherited version would write the file 15 times, once for the cancel and
// once per reminder; this override writes once.
void ScheduleFileNotificationService::ReplaceAll(const std::vector<LocalNotification>& notifications) {
    scheduled_ = notifications;
    Write();
}

void ScheduleFileNotificationService::Write() {
    // Starting from an explicit array makes an empty schedule come out as [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LocalNotification& n : scheduled_) {
        list.push_back(
            {{"id", n.id},
             {"due", UtcStamp(n.due)},
             {"delayHours", n.delayHours},
             {"title", n.title},
             {"message", n.message},
             {"ticker", n.ticker},
             {"sound", n.sound},
             {"vibration", n.vibration},
             {"light", n.light},
             {"smallIcon", n.smallIcon},
             {"smallIconColor", {n.smallIconColor[0], n.smallIconColor[1], n.smallIconColor[2], n.smallIconColor[3]}},
             {"largeIcon", n.largeIcon}});
    }
    // The replace handler turns invalid UTF-8 in a text into the replacement character; the
    // default handler would throw from dump.
    const std::string text = nlohmann::ordered_json{{"notifications", std::move(list)}}.dump(
                                 2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
                             "\n";
    if (const host::Status replaced = host::safe_file::Replace(file_, text); !replaced) {
        if (!failing_)
            host::Log::Error("Notifications: the schedule " + file_.string() +
                             " was not replaced: " + replaced.error());
        failing_ = true;
        return;
    }
    failing_ = false;
}
