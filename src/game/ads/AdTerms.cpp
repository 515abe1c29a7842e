/*
 * Answers the questions shared by the advert rules from the inventory, the publisher and the saved
 * progress, keeping no state itself.
 */
#include "game/ads/AdTerms.h"

#include "engine/core/DateTime.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/save/PlayerData.h"
#include "services/publisher/OlvendCore.h"

namespace vintral::AdTerms {

bool OwnsNoAds() {
    return Inventory::NoAds.Value() == 1;
}

bool IsAdFreePeriod() {
    const auto publisher = OlvendSDK::OlvendCore::Instance();
    // Without a publisher instance the answer is no.
    return publisher && publisher->CheckAdFreePeriod();
}

bool HasReachedLevel(int levelNumber) {
    return PlayerData::LevelNumber() >= levelNumber;
}

std::string Today() {
    return engine::DateTime::Now().ToString("yyyy-MM-dd");
}

}  // namespace vintral::AdTerms
