/*
 * Supplies the rope race's default record from the weekly-race template and connects the type to
 * the save. PlayerData gets the default text through the RecordDefault specialization and reads
 * stored text through ReadingOf, which can hand back rewritten text.
 */
#include "game/races/records/KnittingRacePlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/races/records/WeeklyRaceRecord.h"

namespace vintral {

KnittingRacePlayerData KnittingRacePlayerData::Default() {
    return WeeklyRaceRecord::Default<KnittingRacePlayerData>();
}

std::string KnittingRacePlayerData::JsonDefault() {
    return WeeklyRaceRecord::JsonDefault<KnittingRacePlayerData>("KnittingRacePlayerData");
}

template <>
std::string PlayerData::RecordDefault<KnittingRacePlayerData>() {
    return KnittingRacePlayerData::JsonDefault();
}

Reading PlayerData::Reads::KnittingRacePlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<KnittingRacePlayerData>(text, rewritten);
}

}  // namespace vintral
