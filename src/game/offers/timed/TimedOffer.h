#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/offers/common/Offer.h"
#include "game/offers/segmentation/SegmentationMethod.h"

namespace vintral {

/// An offer that runs for its own time from the moment it is first chosen for the player, once per unique id.
struct TimedOffer : ShopProduct {
    /// Who may get the offer before it has started.
    struct UnlockPoint {
        /// The lowest level, as the player counts it.
        int Level = 0;
        /// From 0: only for players holding at most this many coins.
        int Coin = -1;
        /// From 0: only for players with at most this many lives.
        int HealthPoint = -1;
        JSON_MEMBERS(Level, Coin, HealthPoint)
        bool operator==(const UnlockPoint&) const = default;
    };

    Offer::Theme theme = Offer::Theme::Default;
    /// Minutes from its start; below 0 it runs until it sells out.
    float Duration = 60;
    /// Below 0 is without limit.
    int BuyCountLimit = 1;
    UnlockPoint OfferUnlockPoint;
    double segValMin = 0;
    double segValMax = 0;

    JSON_MEMBERS_AFTER(ShopProduct, theme, Duration, BuyCountLimit, OfferUnlockPoint, segValMin, segValMax)

    /// The same remote entry: the histories know offers by this.
    bool EqualsAsPack(const TimedOffer* other) const;
    std::string ToString() const;
};

/// "timed_offer_remote_config": the timed offers and how the next one is chosen.
struct TimedOfferRemoteConfig {
    enum class TimedOfferSelectionMode {
        Segmentation = 0,
        ShortestDurationLeft = 1,
        LatestUnlock = 2,
        LeastPurchases = 3,
        EarliestExpiryAmongActivated = 4,
        Random = 5,
    };

    static constexpr auto RemoteKey = "timed_offer_remote_config";
    static constexpr bool Tolerant = true;
    static constexpr bool ClampedOnRead = true;

    bool isEnabled = false;
    TimedOfferSelectionMode selectionMode = TimedOfferSelectionMode::Segmentation;
    SegmentationMethod segmentationMethod = SegmentationMethod::Ltv;
    int priceDisplayMethod = 0;
    std::vector<std::optional<TimedOffer>> timedOffers;

    JSON_MEMBERS(isEnabled, selectionMode, segmentationMethod, priceDisplayMethod, timedOffers)

    /// Drops the null entries and the offers without goods.
    void Clamp();
    /// The offer that runs now: the first started one with time and stock left, else the best new one.
    std::optional<TimedOffer> GetActiveTimedOffer() const;
};

}  // namespace vintral
