#include "game/collection/records/CollectionPlayerData.h"

namespace vintral::CollectionSystem {

std::string CollectionPlayerData::JsonDefault() {
    return engine::ToJson(Default());
}

}  // namespace vintral::CollectionSystem
