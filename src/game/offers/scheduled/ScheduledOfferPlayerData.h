#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/time/WindowKeeper.h"
#include "game/offers/scheduled/ScheduledOffer.h"

namespace vintral {

/// What the player did in the scheduled offer's current window: the offer chosen and each purchase of it.
struct ScheduledOfferPlayerData {
    int64_t lastSeenAnchorUtcTicks = 0;
    int lastSeenOfferOccurrenceIndex = -1;
    std::string lastSeenUniqueId;
    int64_t lastPopUpSeenUtcTicks = 0;
    std::optional<ScheduledOffer> activatedOffer;
    std::vector<ScheduledOffer> purchasedOffers;
    /// The texts of the records of the windows that the clock left, the one left last first, each the record again
    /// when the clock comes back to its window (`WindowKeeper`).
    std::optional<std::vector<std::string>> keptAside;
    /// The windows that the clock has been in, so that none of them starts afresh again.
    std::optional<WindowKeeper::Seen> windowsSeen;

    JSON_MEMBERS(lastSeenAnchorUtcTicks, lastSeenOfferOccurrenceIndex, lastSeenUniqueId, lastPopUpSeenUtcTicks,
                 activatedOffer, purchasedOffers, keptAside, windowsSeen)

    static ScheduledOfferPlayerData Default() { return {}; }
    static std::string JsonDefault();
    int GetPurchaseCount(const ScheduledOffer& offer) const;
};

}  // namespace vintral
