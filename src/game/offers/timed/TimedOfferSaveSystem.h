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
    struct ActivatedOfferHistory {
        std::vector<ActivatedOfferRecord> activatedOffers;
        JSON_MEMBERS(activatedOffers)

        /// The first record of that offer: an offer started twice keeps its first start.
        const ActivatedOfferRecord* TryGetActivatedOfferRecord(const TimedOffer& offer) const;
        /// Now on the device's clock when the offer has not started.
        bool GetActivatedOfferStartTime(const TimedOffer& offer, engine::DateTime& start) const;
        bool ContainsOfferUniqueId(std::string_view uniqueId) const;
    };
    struct TimedOfferPurchaseHistory {
        std::vector<SinglePurchaseRecord> allPurchaseRecords;
        JSON_MEMBERS(allPurchaseRecords)

        int GetPurchaseCount(const TimedOffer* offer) const;
    };
    struct TimedOfferSaveEntry {
        ActivatedOfferHistory activatedOfferData;
        TimedOfferPurchaseHistory purchaseData;
        JSON_MEMBERS(activatedOfferData, purchaseData)
    };

    TimedOfferSaveSystem() = delete;

    static TimedOfferSaveEntry& LoadSave(bool forceLoad);
    static void SaveToPlayerData();
    static void SaveActivatedOffer(const TimedOffer& offer, int64_t startTicks);
    static void SavePurchase(const TimedOffer& offer, engine::DateTime time);
    static void ClearSave();
    static void PrintSave();
};

}  // namespace vintral
