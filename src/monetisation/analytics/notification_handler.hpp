#pragma once
// Replaces the app's reminder notifications at every start with a fixed schedule: reminder i
// comes AllTimervalueinhrs[i] hours after the latest start with text Allnotificaiontexts[i], so a
// player who opens the game regularly never sees one.

#include <string>
#include <vector>

#include "host/component.hpp"
#include "monetisation/analytics/notification_service.hpp"

class NotificationHandler : public host::Component {
public:
    static NotificationHandler* Instance();

    std::vector<std::string> Allnotificaiontexts;  // designer-set
    std::vector<int> AllTimervalueinhrs{72, 144, 216, 288, 360, 432, 504, 576, 648, 720, 792, 864, 936, 1008};
    int Timervalueinhrs = 10;
    int Notificationindexvalue = 0;
    std::string title;
    std::string content;
    // The app's product name, the reminders' title.
    std::string productName = "Twinlink";

    // Schedules one reminder from the current fields; the type is not used.
    void SetNotifications(const std::string& NotificationType);
    void OpenRewardPage() {}

    // Cancels what is pending and schedules the reminders (texts beyond the delays are skipped).
    // Runs when the object is created, after the designer has set the texts.
    void Awake() override;
    void OnDestroy() override;

private:
    // The reminder the current fields describe, due Timervalueinhrs hours from now.
    LocalNotification FromFields() const;
};
