/*
 * Keeps the player's history of started timed offers and of purchases, cached in memory and stored
 * as one entry in PlayerData. LoadSave fills the cache and rebuilds the lookup indexes, which hold
 * positions in the record lists; the save methods add to the cache and then write the whole entry
 * back. Lookups by offer compare with EqualsAsPack, so the stored copy need not be the same
 * object.
 */
#include "game/offers/timed/TimedOfferSaveSystem.h"

#include <fmt/format.h>

#include "game/Game.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

// Empty until the first LoadSave. The references LoadSave returns point into it, so a forced load
// or ClearSave changes what their holders see.
Static<std::optional<TimedOfferSaveSystem::TimedOfferSaveEntry>> s_saveEntry;

}  // namespace

std::string TimedOfferSaveSystem::ActivatedOfferRecord::ToString() const {
    return fmt::format("{}  OfferStartTime: {}", activatedOffer.ToString(), offerStartTime);
}

std::string TimedOfferSaveSystem::SinglePurchaseRecord::ToString() const {
    return fmt::format("{}  PurchaseTime: {}", purchasedOffer.ToString(), purchaseTime);
}

void TimedOfferSaveSystem::ActivatedOfferHistory::InitDictionary() {
    _activatedOffersMap.clear();
    // Positions are kept instead of pointers, because the vector may move its records as it grows.
    // They stay right as long as records are only appended.
    for (size_t record = 0; record < activatedOffers.size(); ++record) _activatedOffersMap.push_back(record);
}

void TimedOfferSaveSystem::ActivatedOfferHistory::AddActivatedOffer(const TimedOffer& offer, int64_t startTicks) {
    activatedOffers.push_back({offer, startTicks});
    _activatedOffersMap.push_back(activatedOffers.size() - 1);
}

const TimedOfferSaveSystem::ActivatedOfferRecord*
TimedOfferSaveSystem::ActivatedOfferHistory::TryGetActivatedOfferRecord(const TimedOffer& offer) const {
    for (const size_t record : _activatedOffersMap) {
        // The first match wins, so an offer recorded twice is answered with its earlier record.
        // The returned pointer holds only until activatedOffers next grows or is replaced.
        if (activatedOffers[record].activatedOffer.EqualsAsPack(&offer)) return &activatedOffers[record];
    }
    return nullptr;
}

bool TimedOfferSaveSystem::ActivatedOfferHistory::GetActivatedOfferStartTime(const TimedOffer& offer,
                                                                             DateTime& start) const {
    // The output is written in either case: the current time together with false when there is no
    // record, the recorded start together with true otherwise.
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
    // Goes through the records themselves and compares the id alone, so it needs neither the index
    // nor a whole offer.
    return std::ranges::any_of(activatedOffers, [&](const ActivatedOfferRecord& record) {
        return record.activatedOffer.uniqueId == uniqueId;
    });
}

// The first record of a group stands for all of it; front() is valid because Group fills a new
// group at once. Without a match the result is the number of groups, which callers take as not
// found.
size_t TimedOfferSaveSystem::TimedOfferPurchaseHistory::FindGroup(const TimedOffer& offer) const {
    size_t group = 0;
    while (group < _purchaseRecordsMap.size() &&
           !allPurchaseRecords[_purchaseRecordsMap[group].front()].purchasedOffer.EqualsAsPack(&offer)) {
        ++group;
    }
    return group;
}

void TimedOfferSaveSystem::TimedOfferPurchaseHistory::Group(size_t record) {
    // Records of offers A, B, A end up as the groups {0, 2} and {1}, so the size of a group is the
    // purchase count of its offer.
    const size_t group = FindGroup(allPurchaseRecords[record].purchasedOffer);
    if (group == _purchaseRecordsMap.size()) _purchaseRecordsMap.emplace_back();
    _purchaseRecordsMap[group].push_back(record);
}

void TimedOfferSaveSystem::TimedOfferPurchaseHistory::InitDictionary() {
    _purchaseRecordsMap.clear();
    for (size_t record = 0; record < allPurchaseRecords.size(); ++record) Group(record);
}

void TimedOfferSaveSystem::TimedOfferPurchaseHistory::AddRecord(const TimedOffer& offer, int64_t purchaseTicks) {
    allPurchaseRecords.push_back({offer, purchaseTicks});
    Group(allPurchaseRecords.size() - 1);
}

std::optional<std::vector<TimedOfferSaveSystem::SinglePurchaseRecord>>
TimedOfferSaveSystem::TimedOfferPurchaseHistory::TryGetPurchaseRecords(const TimedOffer& offer) const {
    const size_t group = FindGroup(offer);
    if (group == _purchaseRecordsMap.size()) return std::nullopt;
    // The records are copied, so the result stays valid when later purchases are added.
    std::vector<SinglePurchaseRecord> records;
    for (const size_t record : _purchaseRecordsMap[group]) records.push_back(allPurchaseRecords[record]);
    return records;
}

int TimedOfferSaveSystem::TimedOfferPurchaseHistory::GetPurchaseCount(const TimedOffer* offer) const {
    // A null offer is treated like an unknown one and counts 0.
    const size_t group = offer ? FindGroup(*offer) : _purchaseRecordsMap.size();
    return group == _purchaseRecordsMap.size() ? 0 : static_cast<int>(_purchaseRecordsMap[group].size());
}

TimedOfferSaveSystem::TimedOfferSaveEntry& TimedOfferSaveSystem::LoadSave(bool forceLoad) {
    // Later calls share one cached entry. A forced load drops it, with any change not yet written,
    // and both indexes are then rebuilt to match the lists just read.
    if (s_saveEntry->has_value() && !forceLoad) return **s_saveEntry;
    *s_saveEntry = PlayerData::TimedOfferSave.Load<TimedOfferSaveEntry>(
        {"[TimedOfferSaveSystem] The save could not be loaded; a fresh one is used: ", Log::Level::Warning},
        TimedOfferSaveEntry{});
    (*s_saveEntry)->activatedOfferData.InitDictionary();
    (*s_saveEntry)->purchaseData.InitDictionary();
    return **s_saveEntry;
}

void TimedOfferSaveSystem::SaveToPlayerData() {
    PlayerData::TimedOfferSave.Save(LoadSave(false));
}

void TimedOfferSaveSystem::SaveActivatedOffer(const TimedOffer& offer, int64_t startTicks) {
    // The cache has to change first, since SaveToPlayerData writes the cached entry; a later
    // forced load then finds the record too.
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
    // Writes the fresh entry put into the cache above; with the old one still cached, this would
    // store the old history again.
    SaveToPlayerData();
    Log::Info("[TimedOfferSaveSystem] Cleared save");
}

void TimedOfferSaveSystem::PrintSave() {
    Log::Info("[TimedOfferSaveSystem] Save:\n{}", ToJsonValue(LoadSave(false)).Dump(2));
}

Reading PlayerData::Reads::TimedOfferSave(std::string_view text, std::string* rewritten) {
    return ReadingOf<TimedOfferSaveSystem::TimedOfferSaveEntry>(text, rewritten);
}

}  // namespace vintral
