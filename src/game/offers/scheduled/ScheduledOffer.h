#pragma once

#include <optional>
#include <vector>

#include "game/foundation/time/WeeklySchedule.h"
#include "game/offers/common/Offer.h"
#include "game/offers/segmentation/SegmentationMethod.h"

namespace vintral {

struct ScheduledOfferPlayerData;

/// One offer of the scheduled offer's list.
struct ScheduledOffer : Offer {
    /// The same remote entry: a stored offer that no longer equals any is chosen anew.
    bool EqualsAsPack(const ScheduledOffer* other) const;
    void Clamp();
};

/// "scheduled_offer_remote_config": the weekly windows of the scheduled offer and its offers by segment.
struct ScheduledOfferRemoteConfig {
    static constexpr auto RemoteKey = "scheduled_offer_remote_config";
    static constexpr bool Tolerant = true;
    static constexpr bool ClampedOnRead = true;
    using Occurrence = WeeklyOccurrence;

    bool enabled = false;
    int unlockLevel = 11;
    int maxAllowedRemainingDays = 7;
    SegmentationMethod segmentationMethod = SegmentationMethod::Ltv;
    int priceDisplayMethod = 0;
    std::vector<std::optional<Occurrence>> occurrences;
    std::vector<std::optional<ScheduledOffer>> scheduledOffers;

    JSON_MEMBERS(enabled, unlockLevel, maxAllowedRemainingDays, segmentationMethod, priceDisplayMethod, occurrences,
                 scheduledOffers)

    /// When the key is absent: off.
    static ScheduledOfferRemoteConfig RemoteDefault();
    void Clamp();

    /// The window's offer for this player: the one chosen before while it is still offered and has stock, else the
    /// best of the player's segment.
    std::optional<ScheduledOffer> GetActiveScheduledOffer(const ScheduledOfferPlayerData& playerData) const;
    bool RemoteHasOffer(const ScheduledOffer& offer) const;
    static const ScheduledOffer* IsInStock(const ScheduledOfferPlayerData* playerData, const ScheduledOffer& offer);
};

}  // namespace vintral
