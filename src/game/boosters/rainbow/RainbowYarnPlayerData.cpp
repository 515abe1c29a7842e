/*
 * Ties the rainbow yarn's record to the save code: one function gives the JSON of a fresh record,
 * the other hands stored text to ReadingOf.
 */
#include "game/boosters/rainbow/RainbowYarnPlayerData.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

template <>
std::string PlayerData::RecordDefault<RainbowYarnSystem::RainbowYarnPlayerData>() {
    return RainbowYarnSystem::RainbowYarnPlayerData::JsonDefault();
}

Reading PlayerData::Reads::RainbowYarnPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<RainbowYarnSystem::RainbowYarnPlayerData>(text, rewritten);
}

}  // namespace vintral
