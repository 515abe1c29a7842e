/*
 * Ties the collection's record to the player's save: it supplies the JSON of a fresh record, built
 * from the field defaults, and passes stored text to the shared ReadingOf template for this type.
 */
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

Reading PlayerData::Reads::CollectionPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<CollectionSystem::CollectionPlayerData>(text, rewritten);
}

}  // namespace vintral
