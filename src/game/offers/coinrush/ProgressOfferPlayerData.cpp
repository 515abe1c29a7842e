/*
 * Gives the save system the coin rush record's default JSON text and its reader, both built on the
 * shared record templates, so the fields are listed only in the struct's JSON_MEMBERS.
 */
#include "game/offers/coinrush/ProgressOfferPlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

std::string ProgressOfferPlayerData::JsonDefault() {
    return RecordJson(Default(), "Error during serialize ProgressOfferPlayerData: ");
}

template <>
std::string PlayerData::RecordDefault<ProgressOfferPlayerData>() {
    return ProgressOfferPlayerData::JsonDefault();
}

Reading PlayerData::Reads::ProgressOfferPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<ProgressOfferPlayerData>(text, rewritten);
}

}  // namespace vintral
