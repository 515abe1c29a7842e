#pragma once

#include "game/levels/reminders/NotificationTapQuery.h"

namespace vintral {

/// Reports which kind of reminder brought the player back, once in a run.
class NotificationTapAnalyticSender final : public Component {
public:
    static void SendAnalyticEvent(const NotificationTapQuery::Notification& lastRespondedNotification);

private:
    void OnCreate() override { NotificationTapQuery::Subscribe(this, SendAnalyticEvent, true); }

    static inline Static<bool> _eventSent{false};
};

}  // namespace vintral
