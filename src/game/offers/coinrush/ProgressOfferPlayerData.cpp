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

}  // namespace vintral
