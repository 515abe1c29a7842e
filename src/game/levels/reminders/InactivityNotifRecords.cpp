/*
 * Gives PlayerData the default JSON for the saved reminder ids, and the reading of stored text as
 * an InactivityNotifPlayerData.
 */
#include "game/levels/reminders/InactivityNotifRecords.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

template <>
std::string PlayerData::RecordDefault<InactivityNotifPlayerData>() {
    return InactivityNotifPlayerData::JsonDefault();
}

Reading PlayerData::Reads::InactivityNotificationPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<InactivityNotifPlayerData>(text, rewritten);
}

}  // namespace vintral
