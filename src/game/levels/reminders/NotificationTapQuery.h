#pragma once

#include "game/Game.h"
#include "services/device/LocalNotifications.h"

namespace vintral {

/// Finds out whether the app was opened by a tap on one of its notifications.
class NotificationTapQuery final : public Component {
public:
    using Notification = device::LocalNotifications::Notification;

    /// The subscription ends with its owner.
    static void Subscribe(Owner owner, std::function<void(const Notification&)> handler,
                          bool invokeImmediatelyIfAlreadyTapped);

private:
    void OnCreate() override { _lastRespondedNotification->reset(); }
    void OnStart() override;

    static inline Event<Notification> OnNotificationTap;
    static inline Static<std::optional<Notification>> _lastRespondedNotification;
};

}  // namespace vintral
