#pragma once

#include "engine/json/Record.h"

namespace vintral {

/// One come-back reminder, due that long after the player has left.
struct NotificationData {
    static NotificationData Default() { return {"We miss you!", "Come back and tamsel more levels!", 86400}; }

    std::string title;
    std::string body;
    int timeInSeconds = 0;

    JSON_MEMBERS(title, body, timeInSeconds)
};

struct InactivityNotifRemoteConfig {
    static constexpr auto RemoteKey = "inactivity_notif_remote_config";

    bool enabled = false;
    std::vector<NotificationData> notificationDatas{NotificationData::Default()};

    JSON_MEMBERS(enabled, notificationDatas)
};

/// Lets the next run remove the reminders that this one has scheduled.
struct InactivityNotifPlayerData {
    static InactivityNotifPlayerData Default() { return {}; }
    static std::string JsonDefault() { return engine::ToJson(Default()); }

    std::vector<int> lastScheduledNotificationIds;

    JSON_MEMBERS(lastScheduledNotificationIds)
};

}  // namespace vintral
