/*
 * Picks level ids from the two remote lists and the saved progress. A campaign level is chosen by
 * whether its id is in the played set, not by its position, so an id added to the list later is
 * still served. Once none is left, the loop index walks the loop list and passes over recent wins.
 * The preview follows the same two stages on copies of the saved data. Lists are stored as
 * comma-separated text, and the save functions replace the whole list.
 */
#include "game/levels/order/LevelLoopManager.h"

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/store/Store.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/order/LevelManager.h"

namespace vintral::LevelLoopManager {
namespace {

// A negative count gives no ids, and one past the end gives them all.
Ids FirstOf(const Ids& ids, int count) {
    return {ids.begin(), ids.begin() + std::clamp(count, 0, Count(ids))};
}

Ids Without(Ids ids, const Ids& unwanted) {
    std::erase_if(ids, [&](int id) { return Contains(unwanted, id); });
    return ids;
}

/// Says whether the set grew.
bool AddAll(Ids& set, const Ids& ids) {
    const int before = Count(set);
    for (const int id : ids) AddUnique(set, id);
    return Count(set) > before;
}

Ids Distinct(const Ids& ids) {
    Ids set;
    AddAll(set, ids);
    return set;
}

void TrimToWindow(Ids& history) {
    // Drops the oldest from the front: 103 entries with a window of 100 lose 3. A window of 0 or
    // less empties the history.
    const int excess = Count(history) - std::max(*RecentPlayedWindow, 0);
    if (excess > 0) history.erase(history.begin(), history.begin() + excess);
}

int LastOrZero(const Ids& ids) {
    return ids.empty() ? 0 : ids.back();
}

/// The first id from `position` on that was not won lately; the one at `position` when all were.
int PickFromLoop(const Ids& loop, int64_t position, const Ids& recent) {
    // The loop must not be empty. The position wraps, so 4 in {7, 8, 9} starts at 8, then tries 9
    // and 7. The sum is 64 bits wide and cannot overflow near the largest int.
    const auto at = [&](int offset) { return loop[(std::max<int64_t>(position, 0) + offset) % Count(loop)]; };
    for (int offset = 0; offset < Count(loop); ++offset) {
        if (!Contains(recent, at(offset))) return at(offset);
    }
    return at(0);
}

void ReportLoopCount(int count) {
    if (const Ref<LevelManager> levels = LevelManager::Instance()) levels->SetInLoopLevelCount(count);
}

/// The whole campaign, and the part of the loop that lies before that level.
Ids PlayedUpToLoopLevel(int levelIndex, const Ids& campaign, const Ids& loop) {
    Ids played = Distinct(campaign);
    // With a campaign of 10 and a loop of 4, level index 13 is 3 past the campaign, which adds the
    // first 2 loop ids. The check for an empty loop also prevents a division by zero.
    if (!loop.empty()) AddAll(played, FirstOf(loop, (levelIndex - Count(campaign)) % Count(loop) - 1));
    return played;
}

}  // namespace

int GetLevelIdToLoad(int currentLevelIndex, int currentLevelLoopIndex, const Ids& remoteLevelIds,
                     const Ids& remoteLevelLoopIds) {
    // Must run before the set is loaded, or a save without one would start the campaign again.
    InitializePlayedIdsIfNeeded(currentLevelIndex, remoteLevelIds);
    Ids played = LoadPlayedRemoteLevelIds();
    Ids skipped = FirstOf(remoteLevelIds, currentLevelIndex);
    // Keeps just the ignored ids among those behind the player and marks them as played. With {1,
    // 2, 3}, index 2, 2 ignored and 1 played, the next level is 3; without this step it would be
    // 2.
    std::erase_if(skipped, [](int id) { return !Contains(*IgnoredLevelIds, id); });
    if (AddAll(played, skipped)) SavePlayedRemoteLevelIds(played);

    if (const Ids unplayed = Without(remoteLevelIds, played); !unplayed.empty()) {
        ReportLoopCount(0);
        return unplayed.front();
    }

    // LevelManager reads this flag to choose overrides and shuffle seeds.
    IsInLoop = true;
    const Ids loop = Without(remoteLevelLoopIds, *IgnoredLevelIds);
    // With no loop to play, the last campaign level repeats; 0 means that there is no level at
    // all.
    if (loop.empty()) {
        ReportLoopCount(1);
        return LastOrZero(remoteLevelIds);
    }
    const int id = PickFromLoop(loop, currentLevelLoopIndex, LoadRecentPlayed());
    // The saved count holds finished rounds, so the one about to start is added.
    ReportLoopCount(GetLoopPlayCount(id) + 1);
    return id;
}

Ids PreviewNextLevelIdsMatchingLoopLogic(int currentLevelLoopIndex, const Ids& remoteLevelIds,
                                         const Ids& remoteLevelLoopIds, int count) {
    Ids preview = FirstOf(Without(remoteLevelIds, LoadPlayedRemoteLevelIds()), count);
    // For a positive count, an empty preview means that the campaign is done.
    if (preview.empty()) IsInLoop = true;

    const Ids loop = Without(remoteLevelLoopIds, *IgnoredLevelIds);
    Ids history = LoadRecentPlayed();
    for (int64_t position = std::max(currentLevelLoopIndex, 0); Count(preview) < count; ++position) {
        preview.push_back(loop.empty() ? LastOrZero(remoteLevelIds) : PickFromLoop(loop, position, history));
        // Each pick joins the copied history as if it had been won, so the next pick avoids it.
        // From an empty history, {7, 8, 9} at position 0 previews 7, 8, 9, 7, 8: after three picks
        // all are recent, and the position alone decides.
        history.push_back(preview.back());
        TrimToWindow(history);
    }
    return preview;
}

void InitializePlayedIdsIfNeeded(int currentLevelIndex, const Ids& remoteLevelIds) {
    // Asks whether the key exists, so a saved list that is merely empty is not filled from the
    // index.
    if (!Store::Has(PlayedLevelsKey)) SavePlayedRemoteLevelIds(Distinct(FirstOf(remoteLevelIds, currentLevelIndex)));
}

void OnLevelCompleted(int completedLevelId) {
    Ids played = LoadPlayedRemoteLevelIds();
    if (AddUnique(played, completedLevelId)) SavePlayedRemoteLevelIds(played);
}

// Unlike the played set, the history keeps repeats, and each win takes up a place in the window.
void SaveRecentPlayedOnLevelCompleted(int completedLevelId) {
    Ids history = LoadRecentPlayed();
    history.push_back(completedLevelId);
    SaveRecentPlayed(std::move(history));
}

void IncrementLoopPlayCount(int levelId) {
    PlayCounts counts = LoadLoopPlayCounts();
    ++counts[levelId];
    SaveLoopPlayCounts(counts);
}

int GetLoopPlayCount(int levelId) {
    // The lookup works on a temporary map, so asking about an id leaves the save as it is.
    return LoadLoopPlayCounts()[levelId];
}

Ids LoadPlayedRemoteLevelIds() {
    return Distinct(SplitInts(PlayerData::PlayedRemoteLevelIds.Get()));
}

void SavePlayedRemoteLevelIds(const Ids& played) {
    PlayerData::PlayedRemoteLevelIds.Set(Join(played, ","));
}

Ids LoadRecentPlayed() {
    Ids history = SplitInts(Store::GetString(RecentPlayedKey));
    // Trimmed on reading too, because the window can be smaller than when the list was saved.
    TrimToWindow(history);
    return history;
}

void SaveRecentPlayed(Ids history) {
    TrimToWindow(history);
    Store::SetString(RecentPlayedKey, Join(history, ","));
}

// Reads text such as "12:3,7:1" as 3 wins of level 12 and 1 of level 7. If an id is repeated, the
// last pair counts.
PlayCounts LoadLoopPlayCounts() {
    PlayCounts counts;
    for (const std::string& pair : Split(PlayerData::LoopLevelPlayCounts.Get(), ',')) {
        const std::vector<std::string> halves = Split(pair, ':');
        if (Count(halves) != 2) continue;
        const std::optional<int> id = ParseInt(halves[0]);
        const std::optional<int> wins = ParseInt(halves[1]);
        if (id && wins) counts[*id] = *wins;
    }
    return counts;
}

void SaveLoopPlayCounts(const PlayCounts& counts) {
    std::vector<std::string> pairs;
    for (const auto& [id, wins] : counts) pairs.push_back(fmt::format("{}:{}", id, wins));
    PlayerData::LoopLevelPlayCounts.Set(Join(pairs, ","));
}

void ClearPlayedLevelsAfter(int currentLevelIndex, int /*currentLevelLoopIndex*/, const Ids& remoteLevelIds,
                            const Ids& remoteLevelLoopIds) {
    // Taken before the set is overwritten, since the loop index below needs the old size: level
    // index 52 with 50 played gives 2.
    const int playedBefore = Count(LoadPlayedRemoteLevelIds());
    SavePlayedRemoteLevelIds(currentLevelIndex < Count(remoteLevelIds)
                                 ? Distinct(FirstOf(remoteLevelIds, currentLevelIndex))
                                 : PlayedUpToLoopLevel(currentLevelIndex, remoteLevelIds, remoteLevelLoopIds));
    Log::Info("Played level IDs after {} have been cleared.", currentLevelIndex);
    if (std::exchange(*IsInLoop, false)) {
        PlayerData::CurrentLoopLevelIndex.Set(std::max(currentLevelIndex - playedBefore, 0));
    }
}

void MarkLevelsBeforeAsCompleted(int currentLevelIndex, int /*currentLevelLoopIndex*/, const Ids& remoteLevelIds,
                                 const Ids& remoteLevelLoopIds) {
    Ids played = LoadPlayedRemoteLevelIds();
    // Adds to the set and never removes from it, unlike ClearPlayedLevelsAfter. Level index 4
    // within the campaign marks the first 3 ids.
    AddAll(played, currentLevelIndex <= Count(remoteLevelIds)
                       ? FirstOf(remoteLevelIds, currentLevelIndex - 1)
                       : PlayedUpToLoopLevel(currentLevelIndex, remoteLevelIds, remoteLevelLoopIds));
    SavePlayedRemoteLevelIds(played);
    Log::Info("All levels before {} marked as completed.", currentLevelIndex);
    if (Count(played) >= Count(remoteLevelIds)) {
        PlayerData::CurrentLoopLevelIndex.Set(std::max(currentLevelIndex - Count(played) - 1, 0));
    }
}

void DebugPrintLoopPlayCounts() {
    const PlayCounts counts = LoadLoopPlayCounts();
    std::vector<std::pair<int, int>> entries(counts.begin(), counts.end());
    if (entries.empty()) return Log::Info("[LevelLoopManager] LoopPlayCounts: empty");
    // Negated to put the highest count first, in 64 bits because the smallest int has no positive
    // counterpart.
    SortBy(entries, [](const auto& entry) { return -static_cast<int64_t>(entry.second); });
    std::string text = fmt::format("[LevelLoopManager] LoopPlayCounts ({} entries):", Count(entries));
    for (const auto& [id, wins] : entries) text += fmt::format("\n  LevelId {} => {}x", id, wins);
    Log::Info(text);
}

}  // namespace vintral::LevelLoopManager
