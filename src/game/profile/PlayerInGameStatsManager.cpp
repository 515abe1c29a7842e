/*
 * Keeps one static record of the player's figures and updates it from the level and app hooks and
 * from events of the races, the quest, the watch party and the league. A handler takes the live
 * record through Record, which loads it if needed, changes it and calls Save, which writes the
 * JSON and raises OnStatsUpdated. Awake joins the hooks and subscribes; start then loads the
 * record, copies the league's figures and raises OnStatsInitialized.
 */
#include "game/profile/PlayerInGameStatsManager.h"

#include <algorithm>

#include "game/events/quest/ButtonQuestManager.h"
#include "game/events/watchparty/WatchPartyManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/league/LeagueManager.h"
#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/token/VidEdudManager.h"

namespace vintral {
namespace {

// Creates the list at its first entry, so a feature never played leaves it unset. The reference
// points into the record and must not be kept past a reload or reset.
template <class T>
std::vector<T>& ListOf(std::optional<std::vector<T>>& list) {
    if (!list) list.emplace();
    return *list;
}

}  // namespace

PlayerInGameStatsManager::PlayerInGameStatsManager() {
    DontDestroyLoad = true;
}

void PlayerInGameStatsManager::OnAwakeEvent() {
    JoinPlaces();
    // Before any manager starts: a weekly race's start can finish last week's stage, and its result counts too.
    SubscribeFeatureEvents();
}

void PlayerInGameStatsManager::OnStart() {
    // Replaces a record that an early event may have loaded. Nothing is lost, because the handlers
    // save before they return.
    Load();
    SyncLeagueStatsToLeagueManager();
    OnStatsInitialized.Raise();
}

void PlayerInGameStatsManager::JoinPlaces() {
    LevelCompleted.Join("PlayerInGameStatsManager.OnLevelCompleted", *this,
                        [](const LevelEnd&) { OnLevelCompleted(); });
    LevelFailed.Join("PlayerInGameStatsManager.OnLevelFailed", *this, [](const LevelEnd&) { OnLevelFailed(); });
    AppLeaving.Join("PlayerInGameStatsManager.HandleAppExit", *this, [] { HandleAppExit(); });
    AppReturning.Join("PlayerInGameStatsManager.HandleAppReturn", *this, [] { HandleAppReturn(); });
    // The qualifier is needed: inside the class, the bare name would find the member function
    // instead of the shared slot.
    vintral::LastLevelWasFirstTry.Join("PlayerInGameStatsManager.LastLevelWasFirstTry", *this,
                                       [] { return LastLevelWasFirstTry(); });
    vintral::CurrentLevelIsFirstTry.Join("PlayerInGameStatsManager.IsCurrentLevelFirstTry", *this,
                                         [] { return IsCurrentLevelFirstTry(); });
}

void PlayerInGameStatsManager::SubscribeFeatureEvents() {
    // The sky race's results are kept in the bobbinRace figures.
    SkyRaceManager::OnStageCompleted.Subscribe(*this, [](int, int payout, int) {
        Record().bobbinRaceStageWins += 1;
        Record().bobbinRaceTotalEarnedCoins += payout;
        Save();
    });
    SkyRaceManager::OnFullSuccess.Subscribe(*this, [] {
        Record().bobbinRaceFullWins += 1;
        Save();
    });
    ButtonQuestManager::OnCardCompleted.Subscribe(*this, [](const ButtonQuestManager::Card& card) {
        PlayerInGameStats& stats = Record();
        // Steps count from 1 and card ids from 0. With a highest step of 3, card 2 is step 3 and
        // is skipped, so its reward is not listed twice; card 3 is step 4 and is recorded.
        if (stats.buttonQuestMaxStep >= card.id + 1) return;
        stats.buttonQuestMaxStep = card.id + 1;
        ListOf(stats.buttonQuestEarnedRewards).push_back({card.rewardGoodType, card.rewardAmount, card.coinEquivalent});
        Save();
    });
    // Lost stages are listed too, with userWon false, so the length of the list is not the number
    // of wins. The same holds for the next race.
    KnittingRaceManager::OnStageCompleted.Subscribe(*this, [](const WeeklyRaceStageResult& result) {
        ListOf(Record().knittingRaceStageResults).push_back({result.stageId, result.userWon});
        Save();
    });
    VidEdudManager::OnStageCompleted.Subscribe(*this, [](const WeeklyRaceStageResult& result) {
        ListOf(Record().vidEdudStageResults).push_back({result.stageId, result.userWon});
        Save();
    });
    WatchPartyManager::OnAdWatchCountChanged.Subscribe(*this, [] {
        Record().watchedAdsOnWp += 1;
        Save();
    });
    WatchPartyManager::OnStepClaimed.Subscribe(*this, [](const std::vector<ShopGood>& goods) {
        ListOf(Record().watchPartyEarnedRewards).push_back(goods);
        Save();
    });
    LeagueManager::OnRewardApplied.Subscribe(*this, &OnLeagueRewardApplied);
    LeagueManager::OnSeasonReset.Subscribe(*this, &OnLeagueSeasonReset);
}

// The record.

void PlayerInGameStatsManager::Load() {
    *_stats = PlayerData::PlayerInGameStatsJson.Load<PlayerInGameStats>("Error during deserialize PlayerInGameStats: ");
}

// Loads on demand because hooks and events can arrive before OnStart.
PlayerInGameStats& PlayerInGameStatsManager::Record() {
    if (!*_stats) Load();
    return **_stats;
}

void PlayerInGameStatsManager::Save() {
    if (!*_stats) *_stats = PlayerInGameStats::Default();
    // Written before the event is raised, so that listeners find the save and the live record in
    // agreement.
    PlayerData::PlayerInGameStatsJson.Set(engine::ToJson(**_stats));
    OnStatsUpdated.Raise();
}

// The pointer leads to the live record, so later changes show through it; it does not trigger a
// load.
PlayerInGameStats* PlayerInGameStatsManager::GetStats() {
    return *_stats ? &**_stats : nullptr;
}

bool PlayerInGameStatsManager::IsCurrentLevelFirstTry() {
    return *_stats && (*_stats)->firstTry;
}

// The level's hooks.

void PlayerInGameStatsManager::OnLevelCompleted() {
    // The first-try state is copied aside before it is reset below, because LastLevelWasFirstTry
    // is asked about the level just won.
    PlayerInGameStats& stats = Record();
    *_lastLevelWasFirstTry = stats.firstTry;
    if (stats.firstTry) {
        stats.firstTryWins += 1;
        Save();
    }
    stats.currentWinStreak += 1;
    // The streak has already grown: a current streak of 5 with a longest of 5 makes both 6.
    stats.longestWinStreak = std::max(stats.longestWinStreak, stats.currentWinStreak);
    Save();
    // The next level starts as a first try; a failure or leaving the app clears this.
    stats.firstTry = true;
    Save();
}

void PlayerInGameStatsManager::OnLevelFailed() {
    PlayerInGameStats& stats = Record();
    stats.firstTry = false;
    stats.currentWinStreak = 0;
    Save();
}

void PlayerInGameStatsManager::HandleAppExit() {
    // Record returns a reference, so the values must be copied before OnLevelFailed changes them.
    // Leaving is saved as a failure at once, in case the app never comes back. The copy lives in
    // memory alone, so after a restart the failure stands.
    const PlayerInGameStats& stats = Record();
    *_exitSnapshotFirstTry = stats.firstTry;
    *_exitSnapshotCurrentWinStreak = stats.currentWinStreak;
    *_hasExitSnapshot = true;
    OnLevelFailed();
}

void PlayerInGameStatsManager::HandleAppReturn() {
    // Without a snapshot there is nothing to restore. Using it up here keeps a second return from
    // bringing back old values.
    if (!*_hasExitSnapshot) return;
    PlayerInGameStats& stats = Record();
    stats.firstTry = *_exitSnapshotFirstTry;
    stats.currentWinStreak = *_exitSnapshotCurrentWinStreak;
    *_hasExitSnapshot = false;
    Save();
}

// The league.

void PlayerInGameStatsManager::OnLeagueRewardApplied(const LeagueRewardEntry* rewardEntry, int tournamentId,
                                                     int finalRank) {
    PlayerInGameStats& stats = Record();
    const Ref<LeagueManager> league = LeagueManager::Instance();
    // Without a league manager the current figures become 0, but the highs below cannot fall.
    stats.currentLeaguePoints = league ? league->LeaguePoints() : 0;
    stats.currentLeagueIndex = league ? league->CurrentLeagueIndex() : 0;
    stats.maxLeaguePoints = std::max(stats.maxLeaguePoints, stats.currentLeaguePoints);
    stats.maxLeagueIndex = std::max(stats.maxLeagueIndex, stats.currentLeagueIndex);
    // The figures are updated even when there is no reward; just the entry is left out.
    if (rewardEntry) ListOf(stats.leagueEntries).push_back({*rewardEntry, tournamentId, finalRank});
    Save();
}

void PlayerInGameStatsManager::OnLeagueSeasonReset() {
    PlayerInGameStats& stats = Record();
    const Ref<LeagueManager> league = LeagueManager::Instance();
    // The highs are left alone: a player who drops from 120 points to 0 keeps a highest of at
    // least 120 if it was recorded before.
    stats.currentLeaguePoints = league ? league->LeaguePoints() : 0;
    stats.currentLeagueIndex = league ? league->CurrentLeagueIndex() : 0;
    Save();
}

void PlayerInGameStatsManager::SyncLeagueStatsToLeagueManager() {
    const Ref<LeagueManager> league = LeagueManager::Instance();
    // Unlike the handlers above, this leaves the figures as they are when the league is absent or
    // not loaded, so that zeros do not replace good values at start.
    if (!*_stats || !league || !league->IsPlayerDataLoaded()) return;
    PlayerInGameStats& stats = **_stats;
    stats.currentLeaguePoints = league->LeaguePoints();
    stats.currentLeagueIndex = league->CurrentLeagueIndex();
    stats.maxLeaguePoints = std::max(stats.maxLeaguePoints, stats.currentLeaguePoints);
    stats.maxLeagueIndex = std::max(stats.maxLeagueIndex, stats.currentLeagueIndex);
    Save();
}

// The developer's operations.

void PlayerInGameStatsManager::PrintPlayerInGameStats() {
    Log::Info("{0}", engine::ToJsonValue(Record()).Dump(2));
}

void PlayerInGameStatsManager::ResetPlayerInGameStats() {
    *_stats = PlayerInGameStats::Default();
    // Saving also announces the reset, so listeners receive the default figures.
    Save();
}

}  // namespace vintral
