#include "game/offers/timed/TimedOfferSaveSystem.h"

#include <fmt/format.h>

#include "game/Game.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

Static<std::optional<TimedOfferSaveSystem::TimedOfferSaveEntry>> s_saveEntry;

}  // namespace

std::string TimedOfferSaveSystem::ActivatedOfferRecord::ToString() const {
    return fmt::format("{}  OfferStartTime: {}", activatedOffer.ToString(), offerStartTime);
}

std::string TimedOfferSaveSystem::SinglePurchaseRecord::ToString() const {
    return fmt::format("{}  PurchaseTime: {}", purchasedOffer.ToString(), purchaseTime);
}

void TimedOfferSaveSystem::ActivatedOfferHistory::AddActivatedOffer(const TimedOffer& offer, int64_t startTicks) {
    activatedOffers.push_back({offer, startTicks});
}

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

bool TimedOfferSaveSystem::ActivatedOfferHistory::ContainsOffer(const TimedOffer* offer) const {
    return offer && TryGetActivatedOfferRecord(*offer);
}

bool TimedOfferSaveSystem::ActivatedOfferHistory::ContainsOfferUniqueId(std::string_view uniqueId) const {
    return std::ranges::any_of(activatedOffers, [&](const ActivatedOfferRecord& record) {
        return record.activatedOffer.uniqueId == uniqueId;
    });
}

void TimedOfferSaveSystem::TimedOfferPurchaseHistory::AddRecord(const TimedOffer& offer, int64_t purchaseTicks) {
    allPurchaseRecords.push_back({offer, purchaseTicks});
}

std::optional<std::vector<TimedOfferSaveSystem::SinglePurchaseRecord>>
TimedOfferSaveSystem::TimedOfferPurchaseHistory::TryGetPurchaseRecords(const TimedOffer& offer) const {
    std::vector<SinglePurchaseRecord> records;
    for (const SinglePurchaseRecord& record : allPurchaseRecords) {
        if (record.purchasedOffer.EqualsAsPack(&offer)) records.push_back(record);
    }
    if (records.empty()) return std::nullopt;
    return records;
}

int TimedOfferSaveSystem::TimedOfferPurchaseHistory::GetPurchaseCount(const TimedOffer* offer) const {
    if (!offer) return 0;
    return static_cast<int>(std::ranges::count_if(allPurchaseRecords, [&](const SinglePurchaseRecord& record) {
        return record.purchasedOffer.EqualsAsPack(offer);
    }));
}

TimedOfferSaveSystem::TimedOfferSaveEntry& TimedOfferSaveSystem::LoadSave(bool forceLoad) {
    if (s_saveEntry->has_value() && !forceLoad) return **s_saveEntry;
    *s_saveEntry = PlayerData::TimedOfferSave.Load<TimedOfferSaveEntry>(
        {"[TimedOfferSaveSystem] The save could not be loaded; a fresh one is used: ", Log::Level::Warning},
        TimedOfferSaveEntry{});
    return **s_saveEntry;
}

void TimedOfferSaveSystem::SaveToPlayerData() {
    PlayerData::TimedOfferSave.Save(LoadSave(false));
}

void TimedOfferSaveSystem::SaveActivatedOffer(const TimedOffer& offer, int64_t startTicks) {
    LoadSave(false).activatedOfferData.AddActivatedOffer(offer, startTicks);
    SaveToPlayerData();
}

void TimedOfferSaveSystem::SavePurchase(const TimedOffer& offer, DateTime time) {
    LoadSave(false).purchaseData.AddRecord(offer, time.ToUtc().Ticks());
    SaveToPlayerData();
}

void TimedOfferSaveSystem::EnsureLoaded(bool forceLoad) {
    LoadSave(forceLoad);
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
