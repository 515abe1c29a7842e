/*
 * Reads the last answered notification at start, keeps it and raises it to the subscribers, while
 * later ones can have the kept one at once.
 */
#include "game/levels/reminders/NotificationTapQuery.h"

namespace vintral {

void NotificationTapQuery::Subscribe(Owner owner, std::function<void(const Notification&)> handler,
                                     bool invokeImmediatelyIfAlreadyTapped) {
    OnNotificationTap.Subscribe(owner, handler);
    const std::optional<Notification>& tapped = *_lastRespondedNotification;
    // While nothing is kept yet, the handler waits for the Raise in OnStart.
    if (invokeImmediatelyIfAlreadyTapped && tapped) handler(*tapped);
}

void NotificationTapQuery::OnStart() {
    const std::optional<Notification> tapped = device::LocalNotifications::LastResponded();
    _lastRespondedNotification = tapped;
    if (tapped) OnNotificationTap.Raise(*tapped);
}

}  // namespace vintral
