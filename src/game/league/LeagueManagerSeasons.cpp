// The league's seasons: when one ends, its reset, and the frames that a season's leagues give.

#include <algorithm>

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/league/LeagueManager.h"
#include "game/menus/catalogues/FrameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/social/tournament/TournamentManager.h"

namespace vintral {

// Divides the server time since a configured start by a configured interval to number the seasons,
// and resets the league when that number moves on or the config's reset id rises.
// SeasonWatcherLoop polls for this moment and runs CheckSeasonReset, which marks a reset as
// pending in memory and in the player's record. ApplyPendingSeasonReset carries it out later: old
// frames out, league state cleared, new frames in. The frames come from a snapshot of the config's
// rewards kept in the player's record, and the highest rank reached this season decides which are
// unlocked.
bool LeagueManager::TryGetLeagueServerUnixTime(int64_t& serverUnix) const {
    serverUnix = 0;
    if (useStp) {
        const std::optional<DateTime> now = ServerTimeProvider::TryGetServerUtcNow();
        if (!now) return false;
        // The rest of the class counts in whole seconds, so the milliseconds are cut down here:
        // 1500 gives 1.
        serverUnix = now->ToUnixMilliseconds() / 1000;
        return true;
    }
    const int64_t time = TournamentManager::GetServerTime();
    // Zero or less counts as no time yet, and serverUnix is left at 0 with a false result.
    if (time <= 0) return false;
    serverUnix = time;
    return true;
}

int64_t LeagueManager::CalculateNextResetUnix(int64_t serverUnix) const {
    const int64_t start = _remoteConfig ? _remoteConfig->globalSeasonStartUnix : 0;
    const int64_t interval = _remoteConfig ? _remoteConfig->seasonResetIntervalSeconds : 0;
    // Without a usable interval there is nothing to divide by, so the start itself is returned.
    if (interval <= 0) return start;
    // With start 1000 and interval 100, time 1250 gives 250 / 100 + 1 = 3 and so 1300. Time 1300
    // already gives 1400, because the moment of a reset belongs to the new season.
    return start + interval * ((serverUnix - start) / interval + 1);
}

bool LeagueManager::TryGetSeasonRemaining(TimeSpan& remaining) const {
    remaining = TimeSpan();
    int64_t serverUnix = 0;
    if (!_remoteConfig || _remoteConfig->globalSeasonStartUnix < 1 || _remoteConfig->seasonResetIntervalSeconds < 1 ||
        !TryGetLeagueServerUnixTime(serverUnix)) {
        return false;
    }
    // The clamp keeps a countdown from going below zero.
    const int64_t seconds = std::max<int64_t>(0, CalculateNextResetUnix(serverUnix) - serverUnix);
    remaining = TimeSpan::FromSeconds(static_cast<double>(seconds));
    return true;
}

void LeagueManager::CheckSeasonReset() {
    if (!_remoteConfig || !IsUnlockedAndEnabled()) return;
    const int64_t start = _remoteConfig->globalSeasonStartUnix;
    const int64_t interval = _remoteConfig->seasonResetIntervalSeconds;
    int64_t serverUnix = 0;
    // These checks guard the division below: the interval is above zero, and a time before the
    // start leaves, so the season index is never negative.
    if (start <= 0 || interval <= 0 || !TryGetLeagueServerUnixTime(serverUnix) || serverUnix < start) return;
    // With start 1000 and interval 100, time 1250 falls in season 2, the count being from 0.
    const int seasonIndex = static_cast<int>((serverUnix - start) / interval);
    Log::Info(
        "[LeagueManager] CheckSeasonReset: serverUnix={0}, globalStart={1}, intervalSeconds={2}, "
        "currentSeasonIndex={3}, lastProcessedSeasonIndex={4}",
        serverUnix, start, interval, seasonIndex, LastProcessedSeasonIndex());
    // A raised reset id forces a reset even in the middle of a season. It is tested before the
    // season index, so it also works when that index has not changed.
    if (LastResetId() < _remoteConfig->resetId) {
        Log::Info("[LeagueManager] CheckSeasonReset: resetId advanced ({0} -> {1}). Scheduling full season reset.",
                  LastResetId(), _remoteConfig->resetId);
        // The index has to be set before PersistPendingSeasonReset, which copies it into the
        // record.
        _pendingSeasonNewIndex = seasonIndex;
        *PendingSeasonReset = true;
        PersistPendingSeasonReset();
        return;
    }
    if (!_playerData) {
        Log::Info("[LeagueManager] CheckSeasonReset: Initial season index set: {0}", seasonIndex);
        return;
    }
    // A negative index means that no season has been processed yet. The current one is noted
    // without a reset, so there is no season end for a player who has just begun.
    if (_playerData->lastProcessedSeasonIndex < 0) {
        SetLastProcessedSeasonIndex(seasonIndex);
        Log::Info("[LeagueManager] CheckSeasonReset: Initial season index set: {0}", seasonIndex);
    } else if (_playerData->lastProcessedSeasonIndex < seasonIndex) {
        // Several missed seasons give one reset: with 2 processed and 5 current, the target is 5
        // at once.
        _pendingSeasonNewIndex = seasonIndex;
        *PendingSeasonReset = true;
        PersistPendingSeasonReset();
        Log::Info("[LeagueManager] CheckSeasonReset: Season reset pending. New season index = {0}", seasonIndex);
    }
}

// Writes the pending reset into the player's record next to the in-memory flag, so the record
// still holds it if the game ends before the reset is applied.
void LeagueManager::PersistPendingSeasonReset() {
    if (!_playerData) return;
    _playerData->pendingSeasonReset = true;
    _playerData->pendingSeasonNewIndex = _pendingSeasonNewIndex;
    SavePlayerData();
    Log::Info("[LeagueManager] PendingSeasonReset is written to PlayerData (targetSeasonIndex={0})",
              _pendingSeasonNewIndex);
}

void LeagueManager::CheckSeasonResetWithRealtimeDetection() {
    // Read before the check, so that the event is raised when the flag turns from false to true
    // and not again while a reset is still waiting.
    const bool wasPending = *PendingSeasonReset;
    CheckSeasonReset();
    if (!wasPending && *PendingSeasonReset) OnRealtimeSeasonResetDetected.Raise();
}

Routine LeagueManager::SeasonWatcherLoop() {
    int64_t nextResetUnix = -1;
    bool initialCheckDone = false;
    co_await RealSeconds(LoopSeconds);
    for (;;) {
        int64_t serverUnix = 0;
        if (_remoteConfig && _remoteConfig->globalSeasonStartUnix > 0 &&
            _remoteConfig->seasonResetIntervalSeconds > 0 && TryGetLeagueServerUnixTime(serverUnix)) {
            // The first round with config and time checks at once, whatever the hour, and so finds
            // a season that ended while the game was not running.
            if (!initialCheckDone) {
                initialCheckDone = true;
                CheckSeasonResetWithRealtimeDetection();
                TryGetLeagueServerUnixTime(serverUnix);
                nextResetUnix = CalculateNextResetUnix(serverUnix);
            } else if (nextResetUnix < 0 || serverUnix >= nextResetUnix) {
                if (nextResetUnix >= 0) {
                    Log::Info(
                        "[LeagueManager] SeasonWatcher: next reset time reached (serverUnix={0}, "
                        "nextResetUnix={1}). Calling CheckSeasonReset.",
                        serverUnix, nextResetUnix);
                    CheckSeasonResetWithRealtimeDetection();
                }
                // Aims at the following reset, so the check does not run again on every round
                // until that time comes.
                TryGetLeagueServerUnixTime(serverUnix);
                nextResetUnix = CalculateNextResetUnix(serverUnix);
            }
        }
        co_await RealSeconds(LoopSeconds);
    }
}

void LeagueManager::ApplyPendingSeasonReset() {
    if (!IsUnlockedAndEnabled() || !*PendingSeasonReset) return;
    *PendingSeasonReset = false;
    PendingLeagueUpgradeForUI->reset();
    // Without a config the stored id is written back unchanged.
    const int resetId = _remoteConfig ? _remoteConfig->resetId : LastResetId();
    if (_playerData) {
        // Storing the id stops CheckSeasonReset from scheduling the same reset again.
        SetLastResetId(resetId);
        // Must come before the frames are registered again below: it still needs the old snapshot
        // to know which frames to remove.
        UnregisterSeasonFramesIfAny();
        ResetHighestReachedRankThisSeason();
        Write([](LeaguePlayerData& data) {
            data.pendingSeasonReset = false;
            data.pendingSeasonNewIndex = -1;
        });
    }
    ResetSeason(_pendingSeasonNewIndex);
    _pendingSeasonNewIndex = -1;
    // The snapshot is empty and unprocessed now, so this takes the frames from the current config.
    // The highest rank was put back to -1 above, which no league index is below, so they start
    // locked.
    RegisterSeasonFramesIfAny();
}

void LeagueManager::ResetSeason(int newSeasonIndex) {
    // A claim still waiting for its answer belongs to the season that ends here.
    if (_playerData && _playerData->claimInFlight) Write([](LeaguePlayerData& data) { data.claimSeasonEnded = true; });
    SetLeaguePoints(0);
    SetCurrentLeagueIndex(0);
    SetLastJoinedTournamentId(-1);
    SetLastJoinedScheduleId(-1);
    SetHasCompletedOneLevelToJoinTournament(false);
    SetHasEverJoinedTournamentThisSeason(false);
    _pendingResult.reset();
    _pendingResultTournamentId = -1;
    KeepQualifyingScore({});
    _winsDuringJoin.clear();
    ResetTournamentProgress();
    SetLastProcessedSeasonIndex(newSeasonIndex);
    // Raised after the fields above are cleared, so listeners read the new season's state.
    OnSeasonReset.Raise();
    Log::Info("[LeagueManager] Season reset applied. New season index = {0}", newSeasonIndex);
}

void LeagueManager::ResetHighestReachedRankThisSeason() {
    Write([](LeaguePlayerData& data) { data.highestReachedRankThisSeason = -1; });
}

// The season's frames.

bool LeagueManager::HasAnySeasonFrame() const {
    return _playerData && _playerData->seasonFrameSnapshot && !_playerData->seasonFrameSnapshot->empty();
}

void LeagueManager::RegisterSeasonFramesIfAny() {
    const std::vector<LeagueDefinition>* leagues = Leagues();
    if (!leagues || leagues->empty() || !_playerData) return;
    // The config's rewards are copied once per season. Later calls use the snapshot, so a config
    // change in mid-season does not swap the frames, and a season without rewards is not looked at
    // again.
    if (!HasAnySeasonFrame()) {
        if (_playerData->hasProcessedSeasonFrames) return;
        _playerData->hasProcessedSeasonFrames = true;
        if (_remoteConfig->frameRewards && !_remoteConfig->frameRewards->empty()) {
            _playerData->seasonFrameSnapshot = _remoteConfig->frameRewards;
        }
        SavePlayerData();
        if (!HasAnySeasonFrame()) return;
    }
    const Ref<FrameManager> frames = FrameManager::Instance();
    if (!frames) return;
    for (const LeagueRemoteConfig::FrameReward& reward : Snapshot(*_playerData->seasonFrameSnapshot)) {
        // A reward may name a league that the current list does not have. It is skipped, as the
        // index is used on that list below.
        if (reward.leagueIndex < 0 || reward.leagueIndex >= static_cast<int>(leagues->size())) continue;
        // Reaching a league unlocks the lower ones too: with highest rank 3, rewards for leagues 0
        // to 3 are unlocked and 4 is locked.
        frames->RegisterFrame(reward.frameId, _playerData->highestReachedRankThisSeason >= reward.leagueIndex,
                              "Reach " + (*leagues)[static_cast<size_t>(reward.leagueIndex)].name +
                                  " League to unlock the frame for this season!");
    }
}

void LeagueManager::UnregisterSeasonFramesIfAny() {
    if (!_playerData) return;
    if (_playerData->seasonFrameSnapshot) {
        const Ref<FrameManager> frames = FrameManager::Instance();
        for (const LeagueRemoteConfig::FrameReward& reward : Snapshot(*_playerData->seasonFrameSnapshot)) {
            if (frames) frames->UnregisterFrame(reward.frameId);
            const Ref<PlayerProfile> profile = PlayerProfile::Instance();
            // A player wearing a frame that goes away is put back to the original profile frame.
            if (profile && profile->FrameId == reward.frameId) {
                profile->ForceUpdateFrame(PlayerData::OriginalProfileFrameId.Get(), true);
            }
        }
    }
    // Clearing both the flag and the snapshot is what lets RegisterSeasonFramesIfAny copy the
    // config again.
    _playerData->hasProcessedSeasonFrames = false;
    _playerData->seasonFrameSnapshot.emplace();
    SavePlayerData();
}

void LeagueManager::UpdateSeasonFrames() {
    if (!HasAnySeasonFrame()) return;
    const Ref<FrameManager> frames = FrameManager::Instance();
    if (!frames) return;
    for (const LeagueRemoteConfig::FrameReward& reward : Snapshot(*_playerData->seasonFrameSnapshot)) {
        frames->UpdateFrame(reward.frameId, _playerData->highestReachedRankThisSeason >= reward.leagueIndex);
    }
}

int LeagueManager::GetSeasonFrameId(int newIndex, int highestReached) const {
    // Gives a frame only for a rank that is new this season: with highest 2, asking for 2 gives
    // -1, while 3 gives the frame of league 3 if it has one.
    if (!HasAnySeasonFrame() || highestReached >= newIndex) return -1;
    for (const LeagueRemoteConfig::FrameReward& reward : *_playerData->seasonFrameSnapshot) {
        if (reward.leagueIndex == newIndex) return reward.frameId;
    }
    return -1;
}

bool LeagueManager::IsLeagueFrame(int frameId) const {
    if (frameId < 1 || !HasAnySeasonFrame()) return false;
    return std::ranges::any_of(*_playerData->seasonFrameSnapshot,
                               [frameId](const auto& reward) { return reward.frameId == frameId; });
}

void LeagueManager::TryUpdateHighestReachedRankThisSeason(int newIndex) {
    // The value only rises here, so dropping a league does not lock a frame again.
    // ResetHighestReachedRankThisSeason is what lowers it.
    if (!_playerData || newIndex <= _playerData->highestReachedRankThisSeason) return;
    Write([newIndex](LeaguePlayerData& data) { data.highestReachedRankThisSeason = newIndex; });
}

}  // namespace vintral
