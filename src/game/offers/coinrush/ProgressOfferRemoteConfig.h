#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "game/offers/weekly/LtvBand.h"

namespace vintral {

/// One band's coin rush: its week, its product, its words and its tiers of wins.
struct ProgressOfferRemoteConfig {
    /// A tier is reached at a number of wins in the cycle and, once the product is bought, pays its coins.
    struct Tier {
        int id = 0;
        int targetWinCount = 1;
        int rewardCoinCount = 0;
        JSON_MEMBERS(id, targetWinCount, rewardCoinCount)

        void Clamp() {
            targetWinCount = std::max(targetWinCount, 1);
            rewardCoinCount = std::max(rewardCoinCount, 0);
        }
        std::string ToString() const {
            return fmt::format("Tier(id: {}, targetWinCount: {}, rewardCoinCount: {})", id, targetWinCount,
                               rewardCoinCount);
        }
    };

    bool enabled = false;
    int unlockLevel = 200;
    int anchorDayOfWeekUtc = 5;
    int anchorHourUtc = 0;
    int durationSeconds = CycleTiming::DefaultDurationSeconds;
    int cooldownSeconds = CycleTiming::DefaultCooldownSeconds;
    int maxAllowedRemainingDays = 20;
    // A null text or list reads as empty.
    std::string productId;
    std::string badgeText;
    std::string earnUpToText;
    std::string descriptionText;
    std::vector<int> forceShowSteps;
    std::vector<std::optional<Tier>> tiers;
    JSON_MEMBERS(enabled, unlockLevel, anchorDayOfWeekUtc, anchorHourUtc, durationSeconds, cooldownSeconds,
                 maxAllowedRemainingDays, productId, badgeText, earnUpToText, descriptionText, forceShowSteps, tiers)

    void Clamp();
    /// The tiers by id, equal ids in list order.
    std::vector<Tier> TiersOrdered() const;
    /// The tiers as they stand in the list.
    std::vector<Tier> TiersListed() const;
    std::string ToString() const;
};

/// The coin rush's remote record: an offer record for each band of players.
struct SegmentedProgressOfferRemoteConfig : SegmentedRemoteConfig<ProgressOfferRemoteConfig> {
    static constexpr auto RemoteKey = "segmented_progress_offer_remote_config";
    /// Absent, the feature is on but has no band, so nobody gets it.
    static SegmentedProgressOfferRemoteConfig RemoteDefault() {
        SegmentedProgressOfferRemoteConfig record;
        record.enabled = true;
        return record;
    }
};

}  // namespace vintral
