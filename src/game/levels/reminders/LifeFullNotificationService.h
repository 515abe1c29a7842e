/*
 * Declares the component that keeps the lives-full notification up to date, with the state it
 * compares between updates.
 */
#pragma once

#include "game/Game.h"

namespace vintral {

/// Keeps one notification scheduled for the moment when the player's lives will be full again.
class LifeFullNotificationService final : public Component {
public:
    static constexpr int notificationId = 1001;

    void UpdateSchedule();
    static int ComputeSecondsToFull(int max, int cur);

    bool requestPermissionOnStart = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLifeChanged(int count);
    void HandleUnlimited(const std::string& countdown);
    void OnUnlimitedDisabled();

    bool ApproximatelySameAsLastFire(int eta) const;
    void ScheduleLifeFullNotification(int inSeconds, std::string notifTitle, std::string notifBody);
    void CancelLifeFullNotification();

    // Lets the first cancel pass the one-second cooldown even if the clock reads 0.
    double _lastCancelRealtime = -999;
    bool _hasScheduled = false;
    int _lastScheduledEta = 0;
    bool _unlimitedActive = false;
    // Not a real count, so the first reported one, even 0, counts as a change.
    int _lastLifeValue = -1;
};

}  // namespace vintral
