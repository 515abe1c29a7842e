/*
 * Holds the player's name, avatar, frame and badge in three places: the fields, the device's save
 * and the backend. Awake gives a new player a generated name, loads the fields and then
 * subscribes, so that stats changes and the social client's start push the device's values to the
 * backend. TrySaveChanges waits for the backend before it touches the device, while
 * SaveEditProfileChanges and ForceUpdateBadge write the device first. OnProfileSaved tells
 * listeners about accepted and forced changes.
 */
#include "game/profile/PlayerProfile.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/league/LeagueManager.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "game/social/SocialManager.h"

namespace vintral {
namespace {

/// The generated name's number, from the lowest up to but not including the end.
constexpr int GeneratedNameLowest = 10000;
// With the end left out, the names run from Player_10000 to Player_99998.
constexpr int GeneratedNameEnd = 99999;
/// How long a generated name waits for the backend.
constexpr float GeneratedNameWaitSeconds = 5;
/// How long a forced frame waits for the backend.
constexpr float ForcedFrameWaitSeconds = 5;

/// The backend's figures from the device's: a pending season reset shows as league 0 with no points.
void WriteStatistics(SocialUserProfile& profile, const PlayerInGameStats& stats) {
    // The flag covers the league index and points alone; the other figures go out as recorded.
    const bool resetPending = *LeagueManager::PendingSeasonReset;
    profile.leagueIndex = resetPending ? 0 : stats.currentLeagueIndex;
    Log::Info("Updating profile with new in-game stats. League Index: {0}", profile.leagueIndex);
    SocialPlayerContent::InGameStats& figures = profile.inGameStats;
    figures.firstTryWins = stats.firstTryWins;
    figures.currentWinStreak = stats.currentWinStreak;
    figures.longestWinStreak = stats.longestWinStreak;
    figures.bobbinRaceStageWins = stats.bobbinRaceStageWins;
    figures.knittingRaceStageWins = PlayerInGameStatsUtils::GetKnittingRaceWins(stats.knittingRaceStageResults);
    figures.vidEdudStageWins = PlayerInGameStatsUtils::GetVidEdudWins(stats.vidEdudStageResults);
    figures.tournamentWins = PlayerInGameStatsUtils::GetTournamentWins(stats.leagueEntries);
    figures.currentLeaguePoints = resetPending ? 0 : stats.currentLeaguePoints;
}

}  // namespace

PlayerProfile::PlayerProfile() {
    DontDestroyLoad = true;
}

void PlayerProfile::OnAwakeEvent() {
    if (PlayerData::ProfileUsername.Get().empty()) {
        const std::string name = fmt::format("Player_{0}", Random::Range(GeneratedNameLowest, GeneratedNameEnd));
        // Stored on the device first, so the player has a name even offline. The tracked save
        // after it fails at once if the social client is not ready; that is just logged, since the
        // push on OnSocialInitialized sends the name later.
        SaveEditProfileChanges(name, 0, 0);
        TrySaveChanges(name, 0, 0, {}, GeneratedNameWaitSeconds, nullptr, [](const std::string& reason, bool) {
            Log::Warning("Failed to save generated profile name: {0}", reason);
        });
    }
    // Must come before JoinPlaces, whose look is filled from these fields.
    LoadProfile();
    PlayerInGameStatsManager::OnStatsUpdated.Subscribe(*this, [] { OnInGameStatsUpdateCompleted(); });
    PlayerInGameStatsManager::OnStatsInitialized.Subscribe(*this, [] { SaveAll(); });
    // What the device changed before the social client started reaches the backend once it has.
    SocialManager::OnSocialInitialized.Subscribe(*this, [] { SaveAll(); });
    JoinPlaces();
}

void PlayerProfile::JoinPlaces() {
    ProfileLooks.Join("PlayerProfile", *this, [this](ProfileLook& look) {
        look.avatarId = AvatarId;
        look.frameId = FrameId;
        look.username = Username;
        return true;
    });
    ProfileBadgeNotices.Join("PlayerProfile.ForceUpdateBadge", *this,
                             [this](std::string_view badgeId) { ForceUpdateBadge(std::string(badgeId)); });
}

// The methods here that change a field also write it to the save, so reloading does not lose their
// changes.
void PlayerProfile::LoadProfile() {
    Username = PlayerData::ProfileUsername.Get();
    AvatarId = PlayerData::ProfileAvatarId.Get();
    FrameId = PlayerData::ProfileFrameId.Get();
    BadgeId = PlayerData::ProfileBadgeId.Get();
}

// Remembers the last frame that is not a league's, for ForceUpdateFrame to go back to. If a player
// has frame 3 and then receives league frame 40, 3 stays remembered. With no league manager, any
// frame is remembered.
void PlayerProfile::RecordOriginalFrameIfNeeded(int frameId) {
    const Ref<LeagueManager> league = LeagueManager::Instance();
    if (!league || !league->IsLeagueFrame(frameId)) PlayerData::OriginalProfileFrameId.Set(frameId);
}

// An empty name, an id of -1 or an absent badge means "leave it as it is", on the backend and on
// the device alike. An absent badge differs from an empty one, which clears it. The device's save
// and the fields change when the backend accepts, so a failed call leaves them untouched.
void PlayerProfile::TrySaveChanges(const std::string& username, int avatarId, int frameId,
                                   Optional<std::string> badgeId, float timeoutSeconds, std::function<void()> onSuccess,
                                   OnFailed onFailed) {
    const Ref<SocialManager> social = SocialManager::Instance();
    if (!social || !social->IsInitialized()) {
        // This failure is reported before the function returns, so a caller must be ready for the
        // callback during the call itself.
        if (onFailed) onFailed(std::string(CannotReach), true);
        return;
    }
    // The first of the time-out, the answer and the error wins.
    auto responded = std::make_shared<bool>(false);
    // Unscaled time keeps the wait running when the game's time is slowed or paused.
    const Tween timeout = tween::DelayedCall(*this, timeoutSeconds, [responded, onFailed] {
                              if (std::exchange(*responded, true)) return;
                              if (onFailed) onFailed(std::string(TimedOut), false);
                          }).Unscaled();
    const Ref<PlayerProfile> self = *this;
    social->UpdateProfileCustom(
        [username, avatarId, frameId, badgeId](SocialUserProfile& profile) {
            if (!username.empty()) profile.Username = username;
            if (avatarId != -1) profile.AvatarId = avatarId;
            if (frameId != -1) profile.FrameId = frameId;
            if (badgeId.HasValue()) profile.BadgeId = badgeId.Value();
        },
        [self, responded, timeout, username, avatarId, frameId, badgeId, onSuccess]() mutable {
            // An acceptance that comes after the time-out is dropped: the caller has already been
            // told of a failure, so the device keeps its old values.
            if (std::exchange(*responded, true)) return;
            timeout.Kill();
            // The profile may be gone when the answer comes; then nothing is stored and onSuccess
            // is not called.
            if (!self) return;
            if (!username.empty()) {
                self->Username = username;
                PlayerData::ProfileUsername.Set(username);
            }
            if (avatarId != -1) {
                self->AvatarId = avatarId;
                PlayerData::ProfileAvatarId.Set(avatarId);
            }
            if (frameId != -1) {
                self->FrameId = frameId;
                PlayerData::ProfileFrameId.Set(frameId);
                RecordOriginalFrameIfNeeded(frameId);
            }
            if (badgeId.HasValue()) {
                self->BadgeId = badgeId.Value();
                PlayerData::ProfileBadgeId.Set(badgeId.Value());
            }
            // Raised after the fields and the save agree, and before the caller's own callback.
            self->OnProfileSaved.Raise();
            if (onSuccess) onSuccess();
        },
        [responded, timeout, onFailed](const std::string& error) mutable {
            if (std::exchange(*responded, true)) return;
            timeout.Kill();
            // The flag is false for an error that contains the Profane text and true for other
            // errors; the time-out passes false and an unready client true.
            if (onFailed) onFailed(error, error.find(Profane) == std::string::npos);
        });
}

// Takes its arguments as they are: an empty name or -1 would be stored, not skipped as in
// TrySaveChanges. The badge is cleared as well. The backend is told without waiting for its
// answer, and OnProfileSaved is not raised.
void PlayerProfile::SaveEditProfileChanges(const std::string& username, int avatarId, int frameId) {
    Username = username;
    AvatarId = avatarId;
    FrameId = frameId;
    BadgeId.clear();
    PlayerData::ProfileUsername.Set(username);
    PlayerData::ProfileAvatarId.Set(avatarId);
    PlayerData::ProfileFrameId.Set(frameId);
    RecordOriginalFrameIfNeeded(frameId);
    PlayerData::ProfileBadgeId.Set("");
    if (const Ref<SocialManager> social = SocialManager::Instance()) {
        social->UpdateProfileCustom(
            [username, avatarId, frameId](SocialUserProfile& profile) {
                profile.Username = username;
                profile.AvatarId = avatarId;
                profile.FrameId = frameId;
                profile.BadgeId.clear();
            },
            nullptr, nullptr);
    }
}

// Works without an instance too, because the push reads the device's save and not the fields.
void PlayerProfile::SaveAll() {
    if (const Ref<PlayerProfile> self = Instance()) self->LoadProfile();
    PushDeviceProfile();
}

// Runs at every save of the stats record, so one level result can cause several pushes.
void PlayerProfile::OnInGameStatsUpdateCompleted() {
    PushDeviceProfile();
}

void PlayerProfile::PushDeviceProfile() {
    const Ref<SocialManager> social = SocialManager::Instance();
    if (!social) return;
    // Read when the change's turn comes, so that a save accepted just before is not taken back. The name and
    // pictures go with every push, so that a change made offline or before the start reaches the backend.
    social->UpdateProfileCustom(
        [](SocialUserProfile& profile) {
            const std::string username = PlayerData::ProfileUsername.Get();
            // An empty saved name must not wipe the one that the backend holds.
            if (!username.empty()) profile.Username = username;
            profile.AvatarId = PlayerData::ProfileAvatarId.Get();
            profile.FrameId = PlayerData::ProfileFrameId.Get();
            profile.BadgeId = PlayerData::ProfileBadgeId.Get();
            // Sent as saved, counting from 0.
            profile.level = PlayerData::Level.Get();
            // Before the stats record is loaded there is nothing to send, and the backend's
            // figures stay as they are. The push on OnStatsInitialized brings them up to date.
            if (const PlayerInGameStats* stats = PlayerInGameStatsManager::GetStats()) WriteStatistics(profile, *stats);
        },
        nullptr, nullptr);
}

// Keeps the frame on the device when the backend did not take it; the next push carries it there.
void PlayerProfile::ApplyFrameLocally(int frameId) {
    FrameId = frameId;
    PlayerData::ProfileFrameId.Set(frameId);
    RecordOriginalFrameIfNeeded(frameId);
    OnProfileSaved.Raise();
}

void PlayerProfile::ForceUpdateFrame(int forcedFrameId, bool applyLocallyOnError) {
    // A negative id means going back to the remembered frame: with 3 remembered, -1 requests frame
    // 3.
    const int frameId = forcedFrameId < 0 ? PlayerData::OriginalProfileFrameId.Get() : forcedFrameId;
    const Ref<PlayerProfile> self = *this;
    // The empty name, the -1 and the absent badge leave everything but the frame unchanged.
    TrySaveChanges("", -1, frameId, {}, ForcedFrameWaitSeconds, nullptr,
                   [self, frameId, applyLocallyOnError](const std::string& reason, bool) {
                       Log::Warning("[PlayerProfile] Forced update to frame {0} skipped: {1}", frameId, reason);
                       // Without the flag a failure changes nothing. The profile may also have
                       // been destroyed during the wait.
                       if (applyLocallyOnError && self) self->ApplyFrameLocally(frameId);
                   });
}

void PlayerProfile::ForceUpdateBadge(const std::string& badgeId) {
    // The save must be written before SaveAll, which reloads the fields from it and would bring
    // back the old badge.
    PlayerData::ProfileBadgeId.Set(badgeId);
    BadgeId = badgeId;
    SaveAll();
    OnProfileSaved.Raise();
}

}  // namespace vintral
