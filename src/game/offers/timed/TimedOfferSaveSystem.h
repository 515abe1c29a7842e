#pragma once

#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/offers/timed/TimedOffer.h"

namespace vintral {

/// When each timed offer started, and each purchase of one, under "TimedOfferSave".
class TimedOfferSaveSystem {
public:
    static constexpr std::string_view PrefsKey = "TimedOfferSave";

    struct ActivatedOfferRecord {
        TimedOffer activatedOffer;
        int64_t offerStartTime = 0;
        JSON_MEMBERS(activatedOffer, offerStartTime)
        std::string ToString() const;
    };
    struct SinglePurchaseRecord {
        TimedOffer purchasedOffer;
        int64_t purchaseTime = 0;
        JSON_MEMBERS(purchasedOffer, purchaseTime)
        std::string ToString() const;
    };
    /// The histories keep no look-up beside their lists: each question walks the list in the order of its records,
    /// and an offer is known by `EqualsAsPack`.
    struct ActivatedOfferHistory {
        std::vector<ActivatedOfferRecord> activatedOffers;
        JSON_MEMBERS(activatedOffers)

        void AddActivatedOffer(const TimedOffer& offer, int64_t startTicks);
        /// The first record of that offer: an offer started twice keeps its first start.
        const ActivatedOfferRecord* TryGetActivatedOfferRecord(const TimedOffer& offer) const;
        /// Now on the device's clock when the offer has not started.
        bool GetActivatedOfferStartTime(const TimedOffer& offer, engine::DateTime& start) const;
        bool ContainsOffer(const TimedOffer* offer) const;
        bool ContainsOfferUniqueId(std::string_view uniqueId) const;
    };
    struct TimedOfferPurchaseHistory {
        std::vector<SinglePurchaseRecord> allPurchaseRecords;
        JSON_MEMBERS(allPurchaseRecords)

        void AddRecord(const TimedOffer& offer, int64_t purchaseTicks);
        /// A copy of that offer's purchases, in the order they were made; nothing when it has none.
        std::optional<std::vector<SinglePurchaseRecord>> TryGetPurchaseRecords(const TimedOffer& offer) const;
        int GetPurchaseCount(const TimedOffer* offer) const;
    };
    struct TimedOfferSaveEntry {
        ActivatedOfferHistory activatedOfferData;
        TimedOfferPurchaseHistory purchaseData;
        JSON_MEMBERS(activatedOfferData, purchaseData)
    };

    TimedOfferSaveSystem() = delete;

    static TimedOfferSaveEntry& LoadSave(bool forceLoad);
    /// Reads the save unless it is read already; `forceLoad` reads it again.
    static void EnsureLoaded(bool forceLoad);
    static void SaveToPlayerData();
    static void SaveActivatedOffer(const TimedOffer& offer, int64_t startTicks);
    static void SavePurchase(const TimedOffer& offer, engine::DateTime time);
    static void ClearSave();
    static void PrintSave();
};

}  // namespace vintral
