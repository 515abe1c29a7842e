/*
 * Prints the collection's state to the log and changes it by hand for testing. It works on the
 * manager's own record through a reference and calls the manager's private methods as a friend, so
 * a change made here is at once the live state. The methods that edit cards or rounds directly
 * save once, after their last change. The manager must outlive this object.
 */
#include "game/collection/CollectionDebug.h"

#include "game/collection/GoodTypePackMapping.h"
#include "game/collection/draw/CollectionPackOpener.h"
#include "game/economy/rewards/RewardUIManager.h"

namespace vintral::CollectionSystem {
namespace {

constexpr int JsonIndent = 2;

}  // namespace

void CollectionDebug::Debug_PrintCoreState() const {
    // The round shows as -1 while the record has not been loaded, which tells that apart from a
    // real round. The counts are then those of the default record.
    Log::Info(
        "[Collection Debug] CoreState => initialized={}, enabled={}, unlockLevel={}, activeSeason={}, round={}, "
        "starCount={}, "
        "previousRoundStarCount={}, uniqueOwned={}, poolEntries={}",
        _manager.IsInitialized(), _manager.IsEnabled(), _manager.UnlockLevel(), _manager.ActiveSeasonText(),
        _manager._isPlayerDataLoaded ? _data.currentCompletionRound : -1, _data.starCount, _data.previousRoundStarCount,
        Count(_data.ownedCards), Count(_data.pool));
}

void CollectionDebug::Debug_PrintPlayerDataJson() const {
    // A record that was not loaded is printed as an empty Json value, so that its defaults are not
    // mistaken for saved progress.
    Log::Info("[Collection Debug] PlayerData JSON:\n{}",
              (_manager._isPlayerDataLoaded ? ToJsonValue(_data) : Json()).Dump(JsonIndent));
}

void CollectionDebug::Debug_PrintRemoteConfigJson() const {
    Log::Info("[Collection Debug] RemoteConfig JSON:\n{}", ToJsonValue(_manager.RemoteConfig()).Dump(JsonIndent));
}

void CollectionDebug::Debug_PrintPoolSummary() const {
    if (!_manager._isPlayerDataLoaded) return Log::Info("[Collection Debug] PlayerData null.");
    int copies = 0;
    // Two entries with 3 and 2 copies left are reported as entries=2, totalRemainingCopies=5.
    for (const CardCountEntry& entry : _data.pool) copies += entry.count;
    Log::Info("[Collection Debug] Pool => entries={}, totalRemainingCopies={}", Count(_data.pool), copies);
}

void CollectionDebug::Debug_PrintAlbumProgress() const {
    // The loop below dereferences the season, so leave early when there is none.
    if (!_manager.ActiveSeason()) return Log::Info("[Collection Debug] No active season.");
    for (const AlbumDefinition& album : _manager.ActiveSeason()->albums) {
        const int number = album.albumNumber;
        const std::string progress =
            fmt::format("{}/{}", _manager.GetOwnedCountInAlbum(number), _manager.GetTotalCardCountInAlbum(number));
        Log::Info("[Collection Debug] Album {:02}: {}", number,
                  _manager.IsAlbumComplete(number) ? "✓ COMPLETE" : progress);
    }
}

void CollectionDebug::Debug_PrintPackHistory() const {
    // No return is needed here, as the loop does nothing on an empty history.
    if (_data.packHistory.empty()) Log::Info("[Collection Debug] Pack history empty.");
    for (const PackHistoryEntry& entry : _data.packHistory) {
        Log::Info("[Collection Debug] PackHistory => {}: consecutiveWithoutNew={}", entry.packId,
                  entry.consecutiveOpeningsWithoutNew);
    }
}

void CollectionDebug::Debug_PrintPackInventory() const {
    if (_data.packInventory.empty()) Log::Info("[Collection Debug] Pack inventory empty.");
    for (const PackCountEntry& entry : _data.packInventory) {
        Log::Info("[Collection Debug] PackInventory => {}: count={}", entry.packId, entry.count);
    }
}

void CollectionDebug::Debug_PrintStarChests() const {
    if (!_manager.GetStarChestDefinition(0)) Log::Info("[Collection Debug] No star chests in active season.");
    // Chest ids count up from 0, and the first id without a definition ends the loop. If chest 0
    // is missing, only the message above is logged.
    for (int id = 0; const StarChestDefinition* chest = _manager.GetStarChestDefinition(id); ++id) {
        Log::Info("[Collection Debug] StarChest #{} => requiredStars={}, canClaim={}, rewards={}", id,
                  chest->requiredStars, _manager.CanClaimStarChest(id), Count(chest->rewards));
    }
}

void CollectionDebug::Debug_AddPack(const std::string& packId) {
    _manager.AddPackToInventory(packId, 1, "debug");
}

void CollectionDebug::Debug_OpenPack(const std::string& packId) {
    // The pack goes into the inventory before the screen is shown, so that there is one to open.
    Debug_AddPack(packId);
    const RewardModel pack{GoodTypePackMapping::FromPackId(packId), 1};
    RewardUIManager::Instance()->Show(GridRewardRequest("Open Pack", "Tap to Claim", {pack}));
}

// Adds the missing cards, then grants the album's reward, and completes the round if that album
// was the last one needed. The order matters, as the completion check has to see the new cards.
void CollectionDebug::Debug_CompleteAlbumInOrder() {
    // IsRunning comes first because it proves that there is a season to take the albums from.
    if (!IsRunning() || _manager.ActiveSeason()->albums.empty()) {
        return Log::Warning("[Collection Debug] Cannot complete album: not initialized or no active season albums.");
    }
    const std::set<int> albums = _manager.GetUnlockedAlbumNumbers();
    // The set is sorted, so this finds the lowest number: with albums 1, 2 and 3 unlocked and only
    // 1 complete, it is 2.
    const auto album = std::ranges::find_if(albums, [this](int number) { return !_manager.IsAlbumComplete(number); });
    if (album == albums.end()) return Log::Info("[Collection Debug] No incomplete unlocked album found.");

    const int added = AddMissingCards(*album);
    _manager.GrantAlbumReward(*album);
    if (_manager.IsCollectionComplete()) {
        // Logged before CompleteRound, so that the round shown is the one being completed.
        Log::Info(
            "[Collection Debug] Completed album {:02} → collection completed at round {}. Added {} card(s); "
            "album+completion(+early)+round advance applied.",
            *album, _data.currentCompletionRound, added);
        // CompleteRound reports what it granted through this result. Nothing displays it here, so
        // it is dropped.
        PackOpenResult unshown;
        _manager.CompleteRound(unshown, true);
    } else {
        Log::Info("[Collection Debug] Completed album {:02}. Added {} missing card(s), album reward granted.", *album,
                  added);
    }
    // GrantAlbumReward and CompleteRound leave saving to their caller, so this one save covers
    // both branches.
    _manager.SavePlayerData();
}

// Gives the player one of each card the album still lacks and returns how many were added. It does
// not save.
int CollectionDebug::AddMissingCards(int albumNumber) {
    // A copy made before the loop, so the cards booked below do not alter it.
    const CardIds owned = _manager.BuildOwnedSet();
    int added = 0;
    for (const CardDefinition& card : _manager.ActiveSeason()->cards) {
        // A card belongs to the album when its id begins with the album's id.
        if (!card.id.starts_with(CollectionSystemUtilities::AlbumId(albumNumber)) || owned.contains(card.id)) continue;
        _manager.ApplyCardDraw(card.id);
        // The copy now owned has to leave the pool, or it could still be drawn from there.
        CollectionPackOpener::DeductOneFromPool(_data.pool, card.id);
        ++added;
    }
    return added;
}

void CollectionDebug::Debug_AdvanceCompletionRound() {
    if (!IsRunning()) {
        return Log::Warning("[Collection Debug] Cannot advance round: not initialized or no active season.");
    }
    // The lifetime count is raised here and the round by the manager; the one save below stores
    // both.
    ++_data.lifetimeCompletionCount;
    _manager.AdvanceCompletionRound();
    _manager.SavePlayerData();
    Log::Info("[Collection Debug] Advanced to round={}. Pool rebuilt with {} entries.", _data.currentCompletionRound,
              Count(_data.pool));
}

void CollectionDebug::Debug_MarkAllAlbumsAsSeen() {
    bool changed = false;
    // The exchange returns the old flag, so changed turns true only if some card was still new.
    // The |= does not short-circuit, so every card is cleared, and a second call saves nothing.
    for (CardCountEntry& card : _data.ownedCards) changed |= std::exchange(card.isNew, false);
    if (changed) _manager.SavePlayerData();
    Log::Info("[Collection Debug] All owned cards marked as seen (changed={}).", changed);
}

void CollectionDebug::Debug_ResetPlayerData() {
    // Assigning through the reference replaces the manager's own record, so the season check that
    // follows starts from the defaults.
    _data = CollectionPlayerData::Default();
    _manager.RefreshActiveSeasonIfStale();
    Log::Info("[Collection Debug] PlayerData reset.");
}

}  // namespace vintral::CollectionSystem
