#pragma once

#include "game/Game.h"
#include "game/levels/reminders/InactivityNotifRecords.h"

namespace vintral {

/// Schedules come-back reminders whenever the player leaves, and removes them on the player's return.
class InactivityNotifService final : public Component {
public:
    /// A reminder's identifier is this plus its place in the remote list.
    static constexpr int ArbitraryIdOffset = 2000;

    bool requestPermissionOnStart = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override { OnPause(!focused); }
    void OnQuit() override { OnPause(true); }

    void LoadRemoteConfig();
    void LoadPlayerData();
    void SavePlayerData() const;
    void ScheduleInactivityNotifications();
    void CancelInactivityNotifications();

    InactivityNotifRemoteConfig _remoteConfig;
    InactivityNotifPlayerData _playerData;
    bool _notificationsScheduled = false;
};

}  // namespace vintral
