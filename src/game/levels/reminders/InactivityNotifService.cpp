/*
 * Swaps reminders in and out as the player leaves and returns. Pause, focus and quit all arrive in
 * OnPause, which schedules the remote list's entries or cancels those scheduled before. The ids go
 * into the player's save, so a later run can cancel what an earlier one left behind; OnStart must
 * therefore load the save before it cancels.
 */
#include "game/levels/reminders/InactivityNotifService.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/reminders/NotificationPermission.h"

namespace vintral {
namespace {

namespace notifications = device::LocalNotifications;

constexpr auto PrefsNotifPermissionAsked = "NotifPermissionAsked";

/// One for each delay, in the order of the list.
std::vector<notifications::Pending> PrepareUniqueNotifications(const std::vector<NotificationData>& entries) {
    const NotificationData fallback = NotificationData::Default();
    std::vector<notifications::Pending> reminders;
    std::vector<int> delays;
    for (int i = 0; i < Count(entries); ++i) {
        const NotificationData& entry = entries[i];
        // The first entry with a given delay wins. Delays of 3600, 3600 and 86400 give ids 2000
        // and 2002: an id follows the place in the list, so a skipped entry leaves a gap.
        if (!AddUnique(delays, entry.timeInSeconds)) continue;
        reminders.push_back(
            {{InactivityNotifService::ArbitraryIdOffset + i, entry.title.empty() ? fallback.title : entry.title,
              entry.body.empty() ? fallback.body : entry.body},
             static_cast<double>(entry.timeInSeconds)});
    }
    return reminders;
}

}  // namespace

void InactivityNotifService::OnCreate() {
    notifications::Initialize({"inactivity_channel", "Inactivity Notifications", "Notifications about inactivity"});
}

void InactivityNotifService::OnStart() {
    LoadRemoteConfig();
    LoadPlayerData();
    if (_remoteConfig.enabled && requestPermissionOnStart) RequestNotificationPermissionOnce(PrefsNotifPermissionAsked);
    // Not tied to `enabled`, so reminders from an earlier run go even if the feature has been
    // turned off since.
    CancelInactivityNotifications();
}

void InactivityNotifService::OnPause(bool paused) {
    // Losing focus and then pausing reports the same departure twice; the second call finds the
    // reminders scheduled and stops here.
    if (!_remoteConfig.enabled || paused == _notificationsScheduled) return;
    paused ? ScheduleInactivityNotifications() : CancelInactivityNotifications();
}

void InactivityNotifService::LoadRemoteConfig() {
    _remoteConfig = RemoteManager::RecordOrDefault<InactivityNotifRemoteConfig>();
}

void InactivityNotifService::LoadPlayerData() {
    _playerData = PlayerData::InactivityNotificationPlayerDataJson.Load<InactivityNotifPlayerData>(
        "[InactivityNotifService] Failed to load playerData, falling down to default playerData: ");
}

void InactivityNotifService::SavePlayerData() const {
    PlayerData::InactivityNotificationPlayerDataJson.Save(_playerData);
}

void InactivityNotifService::ScheduleInactivityNotifications() {
    for (const auto& [notification, delay] : PrepareUniqueNotifications(_remoteConfig.notificationDatas)) {
        notifications::Schedule(notification, static_cast<int>(delay));
        _playerData.lastScheduledNotificationIds.push_back(notification.identifier);
    }
    _notificationsScheduled = true;
    // Saved at once, since the app may not run again before the next launch needs these ids.
    SavePlayerData();
}

void InactivityNotifService::CancelInactivityNotifications() {
    if (_playerData.lastScheduledNotificationIds.empty()) return;
    // The exchange empties the member while the loop walks the old ids, so the save below stores
    // an empty list.
    for (const int id : std::exchange(_playerData.lastScheduledNotificationIds, {})) notifications::Cancel(id);
    _notificationsScheduled = false;
    SavePlayerData();
}

}  // namespace vintral
