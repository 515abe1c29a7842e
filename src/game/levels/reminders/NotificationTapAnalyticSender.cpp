/*
 * Sends one analytics event for a tapped local notification, naming the kind of reminder by the
 * thousands of its identifier.
 */
#include "game/levels/reminders/NotificationTapAnalyticSender.h"

#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

/// Each kind has a thousand identifiers.
std::string_view KindOf(int identifier) {
    // Integer division keeps the thousands: 1000 to 1999 give 1, while 999 and 3000 both end as
    // unknown.
    switch (identifier / 1000) {
        case 1: return "life_is_full_reminder";
        case 2: return "inactivity_reminder";
        default: return "unknown";
    }
}

}  // namespace

void NotificationTapAnalyticSender::SendAnalyticEvent(
    const NotificationTapQuery::Notification& lastRespondedNotification) {
    // The exchange sets the flag and returns its old value, so a second call in the same run
    // leaves here.
    if (std::exchange(*_eventSent, true)) return;
    AnalyticsManager::Event("local_notification_tapped", PlayerData::LevelNumber(),
                            Params::New().Set("notification_type", KindOf(lastRespondedNotification.identifier)));
}

}  // namespace vintral
