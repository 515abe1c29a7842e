/*
 * Takes packs from grant to opened cards. Granted packs wait in the saved inventory with a text
 * for where each came from; opening one removes it, draws its cards, updates stars and miss
 * counts, and then compares album progress with a snapshot taken before the draw. Album rewards
 * and the completed round follow from that comparison, and the log, analytics and event come last,
 * after the save.
 */
#include "engine/core/Saturating.h"
#include "engine/core/Strings.h"
#include "game/collection/CollectionAnalyticsManager.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/draw/CollectionPackOpener.h"
#include "game/collection/records/RecordLists.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/order/LevelManager.h"

namespace vintral::CollectionSystem {
namespace {

/// A text is saved for each pack, so a mistyped count would fill the memory. Packs beyond these report no source.
constexpr int MostSourcesOfOneGrant = 1000;

}  // namespace

const LevelPackGainDefinition* CollectionManager::GetCurrentLevelPackGain() const {
    const Ref<LevelManager> level = LevelManager::Instance();
    if (!level) return nullptr;
    const LevelPackGainDefinition* gain =
        FindBy(_remoteConfig.levelPackGains, &LevelPackGainDefinition::difficultyId, level->currentDifficultyId);
    // A configured count below 1 turns the gain off for that difficulty.
    return gain && gain->count >= 1 ? gain : nullptr;
}

void CollectionManager::TryGrantLevelPackReward() {
    if (!IsUnlockedAndEnabled()) return;
    const LevelPackGainDefinition* gain = GetCurrentLevelPackGain();
    // The first-try question is asked only when the gain requires it.
    if (gain && (!gain->isFirstTryRequired || LastLevelWasFirstTry.RunUntilHandled()))
        AddPackToInventory(gain->packId, gain->count, "level_pack_gain");
}

void CollectionManager::AddPackToInventory(std::string packId, int count, const std::string& source) {
    if (count < 1 || packId.empty()) return;
    LoadPlayerData();
    // The entry is looked up after the load, and the reference is used only until the save, with
    // nothing else added to the list in between.
    PackCountEntry& held = FindOrAddBy(_playerData.packInventory, &PackCountEntry::packId, packId);
    // The sum is made in 64 bits and capped, because adding two large ints directly could
    // overflow.
    held.count = static_cast<int>(std::min<int64_t>(int64_t{held.count} + count, std::numeric_limits<int>::max()));
    held.sources.insert(held.sources.end(), std::min(count, MostSourcesOfOneGrant), source);
    SavePlayerData();
    Log::Info("[CollectionManager] Pack added to inventory: packId={}, +{}, source={}", packId, count, source);
}

int CollectionManager::GetPackInventoryCount(std::string_view packId) const {
    const PackCountEntry* held = FindBy(_playerData.packInventory, &PackCountEntry::packId, packId);
    return held ? held->count : 0;
}

// The id is taken by value, so it stays readable after the erase even if the caller passed the
// text of the inventory entry itself.
PackOpenResult CollectionManager::OpenInventoryPack(std::string packId) {
    if (!_isInitialized || !_activeSeason) return PackOpenResult::Empty();
    std::vector<PackCountEntry>& inventory = _playerData.packInventory;
    const auto held = std::ranges::find(inventory, packId, &PackCountEntry::packId);
    if (held == inventory.end() || held->count < 1) {
        Log::Warning("[CollectionManager] OpenInventoryPack: pack '{}' not in inventory.", packId);
        return PackOpenResult::Empty();
    }
    // Sources are used oldest first. They can run out before the packs do, because a large grant
    // stores fewer texts than packs. This must happen before the erase, which invalidates the
    // iterator.
    const std::string source = held->sources.empty() ? "" : TakeAt(held->sources, 0);
    if (--held->count < 1) inventory.erase(held);
    SavePlayerData();
    return OpenPack(packId, source);
}

// Opens a pack without touching the inventory, which OpenInventoryPack has already reduced.
PackOpenResult CollectionManager::OpenPack(const std::string& packId, const std::string& source) {
    if (!_isInitialized || !_activeSeason) {
        Log::Warning(_isInitialized ? "[CollectionManager] OpenPack: no active season."
                                    : "[CollectionManager] OpenPack called before init.");
        return PackOpenResult::Empty();
    }
    const PackDefinition* pack = GetPackDefinition(packId);
    if (!pack) {
        Log::Error("[CollectionManager] OpenPack: pack '{}' not found in RC.", packId);
        return PackOpenResult::Empty();
    }
    // Both snapshots must be taken before any card is applied, or nothing would appear newly
    // completed.
    const std::set<int> completedBefore = GetCompletedAlbumNumbers();
    const bool wasComplete = IsCollectionComplete();

    PackOpenResult result;
    // The owned set and the miss count are read once for the whole pack. Cards applied in the loop
    // do not change them.
    for (const std::string& cardId : CollectionPackOpener::OpenPack(*pack, _playerData.pool, BuildOwnedSet(),
                                                                    _cardStarLookup, GetConsecutiveMisses(packId))) {
        result.drawnCards.push_back(ApplyCardDraw(cardId));
    }
    // This must come before CompleteRound, which clears the pack history. The other way round, the
    // new round would start with an entry from the old one.
    UpdatePackHistory(packId, std::ranges::any_of(result.drawnCards, &DrawnCard::isNew));

    // The difference needs sorted input, which std::set gives. If albums 1 and 2 were complete and
    // now 1, 2 and 4 are, the result is 4.
    std::ranges::set_difference(GetCompletedAlbumNumbers(), completedBefore,
                                std::back_inserter(result.newlyCompletedAlbumNumbers));
    result.collectionJustCompleted = !wasComplete && IsCollectionComplete();
    // The round is noted before CompleteRound raises it, so the report names the round that was
    // finished.
    result.completionRoundAtCompletion = _playerData.currentCompletionRound;
    for (const int albumNumber : result.newlyCompletedAlbumNumbers) GrantAlbumReward(albumNumber);
    if (result.collectionJustCompleted) {
        CompleteRound(result, false);
        _playerData.hasPendingRoundCompletion = true;
    }
    SavePlayerData();
    ReportOpening(packId, source, result);
    return result;
}

std::set<std::string> CollectionManager::BuildOwnedSet() const {
    std::set<std::string> owned;
    for (const CardCountEntry& card : _playerData.ownedCards) {
        // An entry can stay in the list with no copies, so its presence alone does not mean the
        // card is owned.
        if (!card.cardId.empty() && card.count > 0) owned.insert(card.cardId);
    }
    return owned;
}

int CollectionManager::GetConsecutiveMisses(std::string_view packId) const {
    const PackHistoryEntry* history = FindBy(_playerData.packHistory, &PackHistoryEntry::packId, packId);
    return history ? history->consecutiveOpeningsWithoutNew : 0;
}

DrawnCard CollectionManager::ApplyCardDraw(const std::string& cardId) {
    CardCountEntry& owned = FindOrAddBy(_playerData.ownedCards, &CardCountEntry::cardId, cardId);
    DrawnCard card;
    card.cardId = cardId;
    card.starValue = StarsOf(_cardStarLookup, cardId);
    owned.count = engine::SaturatingAdd(owned.count, 1);
    // A card is new when its count reaches 1, so the second of two equal cards in one pack is
    // already a duplicate. Only duplicates pay: going from 1 to 2 copies of a 4 star card adds 4
    // stars.
    card.isNew = owned.count == 1;
    if (card.isNew) {
        owned.isNew = true;
    } else {
        _playerData.starCount = engine::SaturatingAdd(_playerData.starCount, card.starValue);
    }
    return card;
}

void CollectionManager::UpdatePackHistory(const std::string& packId, bool anyNewDrawn) {
    int& misses = FindOrAddBy(_playerData.packHistory, &PackHistoryEntry::packId, packId).consecutiveOpeningsWithoutNew;
    // Counted per pack id: one new card among those drawn resets it to 0, otherwise 2 becomes 3.
    misses = anyNewDrawn ? 0 : misses + 1;
}

void CollectionManager::ReportOpening(const std::string& packId, const std::string& source,
                                      const PackOpenResult& result) {
    std::vector<std::string> cardIds;
    std::vector<std::string> descriptions;
    // The cards are read from the result, because a completed round has already emptied
    // ownedCards. The miss count logged below is likewise 0 after such a round.
    for (const DrawnCard& card : result.drawnCards) {
        cardIds.push_back(card.cardId);
        descriptions.push_back(
            fmt::format("{}({} star, {})", card.cardId, card.starValue, card.isNew ? "new" : "duplicated"));
    }
    Log::Info("[CollectionManager] Opened '{}' → drew [{}], newCount={}, consecutiveMisses(after)={}", packId,
              Join(descriptions, ", "), std::ranges::count_if(result.drawnCards, &DrawnCard::isNew),
              GetConsecutiveMisses(packId));

    using namespace CollectionAnalyticsManager;
    TrackPackOpened(packId, cardIds, source);
    for (const int albumNumber : result.newlyCompletedAlbumNumbers) TrackAlbumCompleted(albumNumber);
    if (result.collectionJustCompleted) TrackCollectionCompleted(result.completionRoundAtCompletion);
    OnPackOpened.Raise(cardIds);
}

}  // namespace vintral::CollectionSystem
