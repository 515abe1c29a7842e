/*
 * Supplies the default text and the reader for the saved scheduled offer record, and counts
 * purchases in it.
 */
#include "game/offers/scheduled/ScheduledOfferPlayerData.h"

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

std::string ScheduledOfferPlayerData::JsonDefault() {
    return RecordJson(Default(), "Error during serialize ScheduledOfferPlayerData: ");
}

// Counts by uniqueId, not by product: two offers that sell the same product under different ids
// each have their own count. An offer never bought gives 0.
int ScheduledOfferPlayerData::GetPurchaseCount(const ScheduledOffer& offer) const {
    return static_cast<int>(
        std::count_if(purchasedOffers.begin(), purchasedOffers.end(),
                      [&](const ScheduledOffer& bought) { return bought.uniqueId == offer.uniqueId; }));
}

template <>
std::string PlayerData::RecordDefault<ScheduledOfferPlayerData>() {
    return ScheduledOfferPlayerData::JsonDefault();
}

Reading PlayerData::Reads::ScheduledOfferPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<ScheduledOfferPlayerData>(text, rewritten);
}

}  // namespace vintral
