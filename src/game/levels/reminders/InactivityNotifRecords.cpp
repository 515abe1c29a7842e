#include "game/levels/reminders/InactivityNotifRecords.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

template <>
std::string PlayerData::RecordDefault<InactivityNotifPlayerData>() {
    return InactivityNotifPlayerData::JsonDefault();
}

}  // namespace vintral
