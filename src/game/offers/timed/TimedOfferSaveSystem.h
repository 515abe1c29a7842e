#pragma once

#include <optional>
#include <span>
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
    /// Each history keeps a look-up beside its list, in the order of the records, which is never saved: it is rebuilt
    /// from the list by `InitDictionary` when the save is read, kept by the Add operations, and answers the questions.
    /// An offer is known by `EqualsAsPack`. The list is read and grown only through them, so that the two stay one.
    struct ActivatedOfferHistory {
        JSON_MEMBERS(activatedOffers)

        std::span<const ActivatedOfferRecord> ActivatedOffers() const { return activatedOffers; }
        /// One entry for each record, keyed by the record's own offer, in the order of the list.
        void InitDictionary();
        void AddActivatedOffer(const TimedOffer& offer, int64_t startTicks);
        /// The first entry whose offer is that pack: an offer started twice keeps its first start.
        const ActivatedOfferRecord* TryGetActivatedOfferRecord(const TimedOffer& offer) const;
        /// Now on the device's clock when the offer has not started.
        bool GetActivatedOfferStartTime(const TimedOffer& offer, engine::DateTime& start) const;
        bool ContainsOffer(const TimedOffer* offer) const;
        bool ContainsOfferUniqueId(std::string_view uniqueId) const;

    private:
        std::vector<ActivatedOfferRecord> activatedOffers;
        /// The places of the records in `activatedOffers`, each the key of its own offer, in the order they came.
        std::vector<size_t> _activatedOffersMap;
    };
    struct TimedOfferPurchaseHistory {
        JSON_MEMBERS(allPurchaseRecords)

        std::span<const SinglePurchaseRecord> AllPurchaseRecords() const { return allPurchaseRecords; }
        /// The records grouped in the order of the list: each joins the group of the first key that is the same pack
        /// as its offer, or opens a group keyed by its offer.
        void InitDictionary();
        void AddRecord(const TimedOffer& offer, int64_t purchaseTicks);
        /// A copy of that offer's group, its purchases in the order they were made; nothing when it has none.
        std::optional<std::vector<SinglePurchaseRecord>> TryGetPurchaseRecords(const TimedOffer& offer) const;
        /// The size of that offer's group; 0 for none.
        int GetPurchaseCount(const TimedOffer* offer) const;

    private:
        /// The place in the look-up of the group whose key is that pack; the look-up's size when there is none.
        size_t FindGroup(const TimedOffer& offer) const;
        void Group(size_t record);

        std::vector<SinglePurchaseRecord> allPurchaseRecords;
        /// Each group holds the places of one offer's records in `allPurchaseRecords`; its first record's offer is its
        /// key.
        std::vector<std::vector<size_t>> _purchaseRecordsMap;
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
