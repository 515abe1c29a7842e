/*
 * Connects the token race's record to the save: its default values and text come from the
 * weekly-race template, PlayerData picks up that text through the RecordDefault specialization,
 * and stored text is read through ReadingOf.
 */
#include "game/races/records/VidEdudPlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/races/records/WeeklyRaceRecord.h"

namespace vintral {

VidEdudPlayerData VidEdudPlayerData::Default() {
    return WeeklyRaceRecord::Default<VidEdudPlayerData>();
}

std::string VidEdudPlayerData::JsonDefault() {
    return WeeklyRaceRecord::JsonDefault<VidEdudPlayerData>("VidEdudPlayerData");
}

template <>
std::string PlayerData::RecordDefault<VidEdudPlayerData>() {
    return VidEdudPlayerData::JsonDefault();
}

Reading PlayerData::Reads::VidEdudPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<VidEdudPlayerData>(text, rewritten);
}

}  // namespace vintral
