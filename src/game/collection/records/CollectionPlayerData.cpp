#include "game/collection/records/CollectionPlayerData.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral::CollectionSystem {

std::string CollectionPlayerData::JsonDefault() {
    return engine::ToJson(Default());
}

}  // namespace vintral::CollectionSystem

namespace vintral {

template <>
std::string PlayerData::RecordDefault<CollectionSystem::CollectionPlayerData>() {
    return CollectionSystem::CollectionPlayerData::JsonDefault();
}

}  // namespace vintral
