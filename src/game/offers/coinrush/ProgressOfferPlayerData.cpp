#include "game/offers/coinrush/ProgressOfferPlayerData.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

std::string ProgressOfferPlayerData::JsonDefault() {
    try {
        return ToJson(Default());
    } catch (const std::exception& error) {
        Log::Error("Error during serialize ProgressOfferPlayerData: {}", error.what());
        return {};
    }
}

template <>
std::string PlayerData::RecordDefault<ProgressOfferPlayerData>() {
    return ProgressOfferPlayerData::JsonDefault();
}

}  // namespace vintral
