#include "game/offers/scheduled/ScheduledOfferPlayerData.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

std::string ScheduledOfferPlayerData::JsonDefault() {
    try {
        return engine::ToJson(Default());
    } catch (const std::exception& error) {
        engine::Log::Error("Error during serialize ScheduledOfferPlayerData: {}", error.what());
        return {};
    }
}

int ScheduledOfferPlayerData::GetPurchaseCount(const ScheduledOffer& offer) const {
    return static_cast<int>(
        std::count_if(purchasedOffers.begin(), purchasedOffers.end(),
                      [&](const ScheduledOffer& bought) { return bought.uniqueId == offer.uniqueId; }));
}

template <>
std::string PlayerData::RecordDefault<ScheduledOfferPlayerData>() {
    return ScheduledOfferPlayerData::JsonDefault();
}

}  // namespace vintral
