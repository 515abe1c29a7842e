#include "game/boosters/rainbow/RainbowYarnPlayerData.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

template <>
std::string PlayerData::RecordDefault<RainbowYarnSystem::RainbowYarnPlayerData>() {
    return RainbowYarnSystem::RainbowYarnPlayerData::JsonDefault();
}

}  // namespace vintral
