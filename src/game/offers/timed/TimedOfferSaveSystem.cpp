#include "game/offers/timed/TimedOfferSaveSystem.h"

#include "game/Game.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

Static<std::optional<TimedOfferSaveSystem::TimedOfferSaveEntry>> s_saveEntry;

}  // namespace

const TimedOfferSaveSystem::ActivatedOfferRecord*
TimedOfferSaveSystem::ActivatedOfferHistory::TryGetActivatedOfferRecord(const TimedOffer& offer) const {
    for (const ActivatedOfferRecord& record : activatedOffers) {
        if (record.activatedOffer.EqualsAsPack(&offer)) return &record;
    }
    return nullptr;
}

bool TimedOfferSaveSystem::ActivatedOfferHistory::GetActivatedOfferStartTime(const TimedOffer& offer,
                                                                             DateTime& start) const {
    start = DateTime::UtcNow();
    const ActivatedOfferRecord* record = TryGetActivatedOfferRecord(offer);
    if (!record) return false;
    start = DateTime(record->offerStartTime, DateKind::Utc);
    return true;
}

bool TimedOfferSaveSystem::ActivatedOfferHistory::ContainsOfferUniqueId(std::string_view uniqueId) const {
    return std::ranges::any_of(activatedOffers, [&](const ActivatedOfferRecord& record) {
        return record.activatedOffer.uniqueId == uniqueId;
    });
}

int TimedOfferSaveSystem::TimedOfferPurchaseHistory::GetPurchaseCount(const TimedOffer* offer) const {
    if (!offer) return 0;
    return static_cast<int>(std::ranges::count_if(allPurchaseRecords, [&](const SinglePurchaseRecord& record) {
        return record.purchasedOffer.EqualsAsPack(offer);
    }));
}

TimedOfferSaveSystem::TimedOfferSaveEntry& TimedOfferSaveSystem::LoadSave(bool forceLoad) {
    if (s_saveEntry->has_value() && !forceLoad) return **s_saveEntry;
    TimedOfferSaveEntry entry;
    try {
        if (std::optional<TimedOfferSaveEntry> read = FromJson<TimedOfferSaveEntry>(PlayerData::TimedOfferSave.Get())) {
            entry = std::move(*read);
        }
    } catch (const JsonError& error) {
        Log::Warning("[TimedOfferSaveSystem] The save could not be loaded; a fresh one is used: {}", error.what());
        entry = {};
    }
    *s_saveEntry = std::move(entry);
    return **s_saveEntry;
}

void TimedOfferSaveSystem::SaveToPlayerData() {
    PlayerData::TimedOfferSave.Save(LoadSave(false));
}

void TimedOfferSaveSystem::SaveActivatedOffer(const TimedOffer& offer, int64_t startTicks) {
    LoadSave(false).activatedOfferData.activatedOffers.push_back({offer, startTicks});
    SaveToPlayerData();
}

void TimedOfferSaveSystem::SavePurchase(const TimedOffer& offer, DateTime time) {
    LoadSave(false).purchaseData.allPurchaseRecords.push_back({offer, time.ToUtc().Ticks()});
    SaveToPlayerData();
}

void TimedOfferSaveSystem::ClearSave() {
    *s_saveEntry = TimedOfferSaveEntry();
    PlayerData::TimedOfferSave.Set("");
    SaveToPlayerData();
    Log::Info("[TimedOfferSaveSystem] Cleared save");
}

void TimedOfferSaveSystem::PrintSave() {
    Log::Info("[TimedOfferSaveSystem] Save:\n{}", ToJsonValue(LoadSave(false)).Dump(2));
}

}  // namespace vintral
