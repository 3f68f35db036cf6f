#pragma once
// The device's local notification service as the game uses it, and this platform's own: the
// schedule is kept as a JSON file in the data folder that a person (or a desktop reminder tool)
// can read.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/wall_clock.hpp"

struct LocalNotification {
    int id = 0;
    double delayHours = 0;
    host::WallClock::clock::time_point due{};  // the moment of scheduling plus the delay
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = true;
    bool vibration = true;
    bool light = true;
    std::string smallIcon;                   // one of the service's own icons ("bell")
    float smallIconColor[4] = {0, 0, 0, 1};  // red, green, blue, alpha
    std::string largeIcon;                   // by name
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    // Cancels every notification of the app that is still to come.
    virtual void CancelAll() = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // Cancels what is still to come and schedules `notifications` instead, as one change.
    virtual void ReplaceAll(const std::vector<LocalNotification>& notifications) {
        CancelAll();
        for (const LocalNotification& n : notifications) Schedule(n);
    }
};

// The service in use; none until the app installs one (the handler then schedules nothing).
INotificationService* NotificationService();
void SetNotificationService(std::unique_ptr<INotificationService> service);

// Keeps the schedule in `file` ({"notifications": [...]}, due times in UTC), rewritten whole once
// at every change (ReplaceAll is one) through a new temporary file of an unpredictable name, synced
// with its folder and renamed over it: a reader never sees half a schedule, a power loss keeps the
// last one written, and nothing is written through a link. A write that fails leaves the file as
// it was and no temporary behind, and is logged once until a write succeeds again; the schedule
// in memory stays.
class ScheduleFileNotificationService final : public INotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    explicit ScheduleFileNotificationService(std::filesystem::path file);
    void CancelAll() override;
    void Schedule(const LocalNotification& notification) override;
    void ReplaceAll(const std::vector<LocalNotification>& notifications) override;

    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

private:
    void Write();

    std::filesystem::path file_;
    std::vector<LocalNotification> scheduled_;
    bool failing_ = false;  // the last write failed and was logged
};

// "2026-12-27T20:15:02Z".
std::string UtcStamp(host::WallClock::clock::time_point moment);
