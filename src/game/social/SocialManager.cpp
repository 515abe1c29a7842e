/*
 * Starts the social client, mirrors the own player as a decoded profile and sends profile changes
 * to the backend. A change is a mutator in a queue: SendNextUpdate applies it to a fresh copy of
 * the own player, encodes the result and sends the whole record, and FinishUpdate lets the next
 * one go. SocialUserProfile translates between the record's JSON texts and plain fields. Changes
 * and fetches are refused until the start has succeeded, and answers that arrive after the manager
 * is gone are dropped by way of a weak pointer to _life.
 */
#include "game/social/SocialManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/social/Social.h"

namespace vintral {
namespace {

constexpr std::string_view NotInitialized =
    "[SocialManager] UpdateProfileInternal called but Social is not initialized.";

std::string_view EnvironmentName(OlvendSDK::OlvendEnvironment environment) {
    return environment == OlvendSDK::OlvendEnvironment::Development ? "Development" : "Production";
}

/// A member name, or the number of a member; nothing else.
std::optional<OlvendSDK::OlvendEnvironment> ParseEnvironment(std::string_view text) {
    // The match is exact, so "production" or "1 " gives nothing and ChooseEnvironment keeps the
    // environment it had.
    if (text == "Development" || text == "0") return OlvendSDK::OlvendEnvironment::Development;
    if (text == "Production" || text == "1") return OlvendSDK::OlvendEnvironment::Production;
    return std::nullopt;
}

/// A bad member is skipped and the rest kept; text that is not such a record gives the default.
template <class T>
T ParseTolerant(const std::string& text, std::string_view failure) {
    // Empty text is an ordinary state and gives the defaults without a log entry. Otherwise
    // defaults come about in two ways: a parse that yields no value is silent, and one that throws
    // is logged with the caller's prefix.
    if (text.empty()) return T();
    try {
        return engine::FromJson<T>(text, engine::JsonMode::Tolerant).value_or(T());
    } catch (const std::exception& error) {
        Log::Error("{0}{1}", failure, error.what());
        return T();
    }
}

}  // namespace

// The profile's decoded form.

std::optional<SocialUserProfile> SocialUserProfile::FromPlayer(const Player* player) {
    if (!player) return std::nullopt;
    // The two JSON texts are parsed apart, so a broken one costs only its own fields. An
    // unreadable profilePicture gives avatar 0, frame 0 and no badge, while the level and the
    // figures from content survive.
    const auto picture = ParseTolerant<SocialProfilePictureData>(
        player->profilePicture, "[SocialUserProfile] Failed to parse player.profilePicture: ");
    const auto content =
        ParseTolerant<SocialPlayerContent>(player->content, "[SocialUserProfile] Failed to parse player.content: ");
    SocialUserProfile profile;
    profile.Username = player->playerName;
    profile.Country = player->country;
    profile.SocialId = player->socialId;
    profile.Status = player->status;
    profile.leagueIndex = player->badge;
    profile.ServerId = player->serverId;
    profile.AvatarId = picture.avatarId;
    profile.FrameId = picture.frameId;
    profile.BadgeId = picture.badgeId.value_or("");
    profile.level = content.level;
    profile.inGameStats = content.inGameStats;
    return profile;
}

// Writes only the fields that a profile carries and leaves the rest of the record alone, so pass a
// full copy of the player rather than an empty one. Both JSON texts are built anew from the
// profile, not merged into the old ones.
void SocialUserProfile::ApplyToPlayer(Player* player) const {
    if (!player) return;
    player->playerName = Username;
    player->country = Country;
    player->socialId = SocialId;
    player->status = Status;
    player->badge = leagueIndex;
    player->serverId = ServerId;
    // The text is assigned only once the conversion has succeeded. If it throws, the player keeps
    // its former profilePicture, and content is still written below.
    try {
        // No badge goes as the empty text, as the device keeps it; a reader takes null, from an older record, alike.
        const SocialProfilePictureData picture{AvatarId, FrameId, BadgeId};
        player->profilePicture = engine::ToJson(picture);
    } catch (const std::exception& error) {
        Log::Error("[SocialUserProfile] Failed to serialize SocialProfilePictureData: {0}", error.what());
    }
    try {
        player->content = engine::ToJson(SocialPlayerContent{level, inGameStats});
    } catch (const std::exception& error) {
        Log::Error("[SocialUserProfile] Failed to serialize SocialPlayerContent: {0}", error.what());
    }
}

// Empty texts in the entry keep the fetched value, but status, league and server are taken even
// when they are 0. The level and the other figures are not touched. With 120 fetched league points
// and a score of 300, the flag gives 300, and without it 120 stays.
void SocialUserProfile::OverrideBaseDataFrom(const BoardPlayer* boardPlayer, bool useScoreAsLeaguePoints) {
    if (!boardPlayer) return;
    if (useScoreAsLeaguePoints) inGameStats.currentLeaguePoints = boardPlayer->score;
    if (!boardPlayer->playerName.empty()) Username = boardPlayer->playerName;
    if (!boardPlayer->country.empty()) Country = boardPlayer->country;
    if (!boardPlayer->socialId.empty()) SocialId = boardPlayer->socialId;
    Status = boardPlayer->status;
    leagueIndex = boardPlayer->badge;
    ServerId = boardPlayer->serverId;
    if (!boardPlayer->profilePicture.empty()) {
        try {
            // Unlike FromPlayer, a picture that cannot be read keeps the avatar, frame and badge
            // already held instead of resetting them. One that can be read replaces all three, so
            // an entry without a badge clears the fetched badge.
            if (const auto picture = engine::FromJson<SocialProfilePictureData>(boardPlayer->profilePicture,
                                                                                engine::JsonMode::Tolerant)) {
                AvatarId = picture->avatarId;
                FrameId = picture->frameId;
                BadgeId = picture->badgeId.value_or("");
            }
        } catch (const std::exception& error) {
            Log::Error("[SocialUserProfile] Failed to parse BoardPlayer.profilePicture: {0}", error.what());
        }
    }
    Log::Info(
        "[SocialUserProfile] OverrideBaseDataFrom: Username={0}, Country={1}, SocialId={2}, Status={3}, "
        "leagueIndex={4}, ServerId={5}, AvatarId={6}, FrameId={7}, BadgeId={8} LP={9}",
        Username, Country, SocialId, Status, leagueIndex, ServerId, AvatarId, FrameId, BadgeId,
        inGameStats.currentLeaguePoints);
}

// The manager's start.

SocialManager::SocialManager() {
    DontDestroyLoad = true;
}

SocialManager::~SocialManager() = default;

void SocialManager::OnAwakeEvent() {
    InitializeIfNeeded();
}

void SocialManager::OnDestroy() {
    Unsubscribe();
}

// The events belong to Social, so a handler left there could be called on a destroyed manager.
// This runs from both start handlers and again from OnDestroy, so it must bear being called when
// the handlers are already removed.
void SocialManager::Unsubscribe() {
    Social::Instance().OnInitializeCallback.Unsubscribe(this, &SocialManager::HandleSocialInitialized);
    Social::Instance().OnInitializeFailedCallback.Unsubscribe(this, &SocialManager::HandleSocialInitializeFailed);
}

void SocialManager::InitializeIfNeeded() {
    // The flag is set before any work and is not cleared after a failure, so a second call does
    // nothing whatever the outcome of the first.
    if (_initRequested) return;
    _initRequested = true;
    // Subscribing comes before Init so that an outcome raised inside Init is not missed. The
    // environment must be settled before it too, because the config passed to Init carries it.
    Social::Instance().OnInitializeCallback.Subscribe(this, &SocialManager::HandleSocialInitialized);
    Social::Instance().OnInitializeFailedCallback.Subscribe(this, &SocialManager::HandleSocialInitializeFailed);
    ChooseEnvironment();
    Log::Info("[SocialManager] Initializing Social with env={0}...", EnvironmentName(environment));
    Social::Instance().Init(SocialConfig(environment));
}

void SocialManager::ChooseEnvironment() {
    // The remote value wins only when it can be parsed. With Production set, "0" switches to
    // Development, while an empty or unknown text leaves Production in place.
    const std::string text = RemoteManager::GetString("social_environment_value", "");
    if (text.empty()) {
        Log::Info("[SocialManager] No remote social environment value found");
        return;
    }
    if (const auto parsed = ParseEnvironment(text)) {
        Log::Info("[SocialManager] Successfully parsed remote social environment value: {0}", text);
        environment = *parsed;
    } else {
        Log::Info("[SocialManager] Could not parse remote social environment value: {0}", text);
    }
}

void SocialManager::HandleSocialInitialized() {
    Unsubscribe();
    // The order matters here. The player and the profile are filled before the flag lets callers
    // in, and the flag must be set before the sync, as UpdateProfileInternal refuses changes
    // without it. The event comes last, so its listeners find the profile with the local values
    // already laid over it.
    _currentPlayer = Social::Instance().GetPlayer();
    _currentSocialUserProfile = SocialUserProfile::FromPlayer(&_currentPlayer);
    _isInitialized = true;
    TrySyncProfileFromPlayerDataIfNeeded();
    Log::Info("[SocialManager] Social initialized. playerName={0}, socialId={1}", _currentPlayer.playerName,
              _currentPlayer.socialId);
    OnSocialInitialized.Raise();
}

// _isInitialized stays false, so later changes and fetches are still refused with an error of
// their own.
void SocialManager::HandleSocialInitializeFailed(const std::string& error) {
    Unsubscribe();
    Log::Error("[SocialManager] Social init failed: {0}", error);
    OnSocialInitializationFailed.Raise(error);
}

void SocialManager::TrySyncProfileFromPlayerDataIfNeeded() {
    if (PlayerData::IsPlayerProfileSyncedWithSocialManager.Get()) return;
    const std::string username = PlayerData::ProfileUsername.Get();
    const int avatarId = PlayerData::ProfileAvatarId.Get();
    const int frameId = PlayerData::ProfileFrameId.Get();
    // An empty name together with -1 for both ids means that nothing was chosen on the device. The
    // flag is then set at once, so the check is not repeated at each start. A single real value is
    // enough to go on to the upload.
    if (username.empty() && avatarId == -1 && frameId == -1) {
        PlayerData::IsPlayerProfileSyncedWithSocialManager.Set(true);
        Log::Info("[SocialManager] No meaningful local profile data found. Marking as synced without update.");
        return;
    }
    Log::Info("[SocialManager] One-time profile sync from PlayerData to Social will be performed...");
    if (!_currentSocialUserProfile) _currentSocialUserProfile = SocialUserProfile();
    // A name made only of spaces is left out and the backend's name stays, but the two ids are
    // still sent.
    const bool hasName = !engine::Trim(username).empty();
    if (hasName) _currentSocialUserProfile->Username = username;
    _currentSocialUserProfile->AvatarId = avatarId;
    _currentSocialUserProfile->FrameId = frameId;
    // The values are set twice on purpose. The lines above change the held profile at once, for
    // readers of CurrentSocialUserProfile, while the mutator changes the record to be sent, which
    // SendNextUpdate takes from Social and not from that profile. Only an accepted change sets the
    // synced flag, so after a failure a later start tries again.
    UpdateProfileInternal(
        [username, hasName, avatarId, frameId](SocialUserProfile& profile) {
            if (hasName) profile.Username = username;
            profile.AvatarId = avatarId;
            profile.FrameId = frameId;
        },
        [] {
            Log::Info("[SocialManager] One-time profile sync from PlayerData to Social completed successfully.");
            PlayerData::IsPlayerProfileSyncedWithSocialManager.Set(true);
        },
        [](const std::string& error) {
            Log::Error("[SocialManager] One-time profile sync from PlayerData to Social failed: {0}", error);
        });
}

// Profile changes.

void SocialManager::UpdateUsername(const std::string& newUsername, std::function<void()> onSuccess, OnError onError) {
    // A name of spaces alone counts as empty. The refusal reaches onError before this call
    // returns, and nothing is queued. An accepted name is passed on as given, without trimming.
    if (engine::Trim(newUsername).empty()) {
        if (onError) onError("Username cannot be empty.");
        return;
    }
    UpdateProfileInternal([newUsername](SocialUserProfile& profile) { profile.Username = newUsername; },
                          std::move(onSuccess), std::move(onError));
}

void SocialManager::UpdateAvatar(int newAvatarIndex, std::function<void()> onSuccess, OnError onError) {
    // Index 0 is valid. As with the name, a refused value never enters the queue.
    if (newAvatarIndex < 0) {
        if (onError) onError("AvatarIndex cannot be negative.");
        return;
    }
    UpdateProfileInternal([newAvatarIndex](SocialUserProfile& profile) { profile.AvatarId = newAvatarIndex; },
                          std::move(onSuccess), std::move(onError));
}

void SocialManager::UpdateAvatarFrame(int newFrameIndex, std::function<void()> onSuccess, OnError onError) {
    if (newFrameIndex < 0) {
        if (onError) onError("FrameIndex cannot be negative.");
        return;
    }
    UpdateProfileInternal([newFrameIndex](SocialUserProfile& profile) { profile.FrameId = newFrameIndex; },
                          std::move(onSuccess), std::move(onError));
}

// No value is checked here, so the mutator must keep to the ranges that the narrower calls
// enforce. An empty mutator sends the record with its values unchanged.
void SocialManager::UpdateProfileCustom(Mutator mutator, std::function<void()> onSuccess, OnError onError) {
    UpdateProfileInternal(std::move(mutator), std::move(onSuccess), std::move(onError));
}

void SocialManager::UpdateProfileInternal(Mutator mutator, std::function<void()> onSuccess, OnError onError) {
    // A change made too early is refused, not held back for later, so the caller has to repeat it
    // after OnSocialInitialized.
    if (!_isInitialized) {
        Log::Warning(NotInitialized);
        if (onError) onError(std::string(NotInitialized));
        return;
    }
    // One change is on its way at a time: each of the others runs on the record held when its turn comes, so that
    // no answer overwrites a change sent after it.
    _updates.push_back({std::move(mutator), std::move(onSuccess), std::move(onError)});
    // With a change in flight the new one just waits, and FinishUpdate reaches it later.
    if (_updateInFlight == 0) SendNextUpdate();
}

// Goes round again only when a change ended without leaving one in flight, for instance because
// its mutator threw. With three fresh changes queued and the first one throwing, the first gets
// its onError, the second goes out as ticket 1, and the third waits for FinishUpdate.
void SocialManager::SendNextUpdate() {
    while (_updateInFlight == 0 && !_updates.empty()) {
        // The entry leaves the queue before any callback runs, because a callback may queue a
        // further change and so alter _updates or even send from a nested call. The loop tests
        // both conditions again after that.
        QueuedUpdate update = std::move(_updates.front());
        _updates.pop_front();
        Player player = Social::Instance().GetPlayer();
        std::optional<SocialUserProfile> profile = SocialUserProfile::FromPlayer(&player);
        if (!profile) {
            Log::Error("[SocialManager] SocialUserProfile.FromPlayer returned null.");
            if (update.onError) update.onError("[SocialManager] SocialUserProfile.FromPlayer returned null.");
            continue;
        }
        if (update.mutator) {
            // A mutator is the caller's code, so its exception is caught to keep the queue moving.
            // Only the local copy was changed, so dropping it leaves the own player as it was.
            try {
                update.mutator(*profile);
            } catch (const std::exception& error) {
                const std::string text = std::string("[SocialManager] mutateAction threw exception: ") + error.what();
                Log::Error(text);
                if (update.onError) update.onError(text);
                continue;
            }
        }
        profile->ApplyToPlayer(&player);
        // Tickets start at 1, as 0 in _updateInFlight means that nothing is on its way. The ticket
        // must be in place before UpdatePlayer is called: an answer given inside that call would
        // otherwise not match in FinishUpdate, and the queue would stand until the wait ran out.
        const int ticket = ++_nextTicket;
        _updateInFlight = ticket;
        const std::weak_ptr<int> life = _life;
        CallAfterRealtime(ticket);
        auto onSuccess = std::move(update.onSuccess);
        auto onError = std::move(update.onError);
        Social::Instance().UpdatePlayer(
            player,
            [this, life, ticket, onSuccess] {
                // This test has to come before any use of a member, since the answer may outlive
                // the manager. The callback holds _life only weakly, so it does not keep the count
                // up itself.
                if (life.expired()) return;
                // The mirror is refreshed first, so the event's listeners and onSuccess see the
                // accepted record. FinishUpdate comes last, so that they run before the next
                // change is sent, and a change they queue meanwhile lines up behind those already
                // waiting.
                _currentPlayer = Social::Instance().GetPlayer();
                _currentSocialUserProfile = SocialUserProfile::FromPlayer(&_currentPlayer);
                Log::Info("[SocialManager] Player updated successfully.");
                OnPlayerUpdated.Raise(_currentPlayer);
                if (onSuccess) onSuccess();
                FinishUpdate(ticket);
            },
            [this, life, ticket, onError](const std::string& reason) {
                if (life.expired()) return;
                Log::Error("[SocialManager] UpdatePlayer failed. Reason={0}", reason);
                if (onError) onError(reason);
                FinishUpdate(ticket);
            },
            [this, life, ticket, onError](const std::string& error) {
                if (life.expired()) return;
                Log::Error("[SocialManager] UpdatePlayer error: {0}", error);
                if (onError) onError(error);
                FinishUpdate(ticket);
            });
    }
}

// The timer is not cancelled when an answer comes; the ticket makes it harmless. If ticket 4 was
// answered after 2 seconds and ticket 5 is in flight when 4's timer fires, the numbers differ and
// nothing happens. When the wait does run out, neither callback of the change is called. The delay
// is unscaled, so the game's time scale does not stretch it.
void SocialManager::CallAfterRealtime(int ticket) {
    tween::DelayedCall(*this, UpdateAnswerWaitSeconds, [this, ticket] {
        if (_updateInFlight != ticket) return;
        Log::Warning("[SocialManager] UpdatePlayer got no answer in {0}s; sending the next change.",
                     UpdateAnswerWaitSeconds);
        FinishUpdate(ticket);
    }).Unscaled();
}

void SocialManager::FinishUpdate(int ticket) {
    // An answer that comes after its wait ended still refreshes the profile and calls its
    // callbacks, but stops here, because the ticket is 0 or a newer one by then. Without this test
    // it would release the queue while another change was still unanswered.
    if (_updateInFlight != ticket) return;
    // Cleared before the call, as SendNextUpdate sends only while this is 0.
    _updateInFlight = 0;
    SendNextUpdate();
}

// Other players.

void SocialManager::GetPlayerBySocialId(const std::string& socialId, std::function<void(const Player&)> onSuccess,
                                        OnError onError) {
    // Shared by the refusals and the failed fetches: a call refused up front is logged as a
    // warning, a failed fetch as an error. It holds its own copy of onError because it is used
    // after this method has returned.
    auto fail = [onError](const std::string& text, bool asError) {
        if (asError) {
            Log::Error(text);
        } else {
            Log::Warning(text);
        }
        if (onError) onError(text);
    };
    if (!_isInitialized)
        return fail("[SocialManager] GetPlayerBySocialId called but Social is not initialized.", false);
    if (socialId.empty()) return fail("[SocialManager] GetPlayerBySocialId called with null/empty socialId.", false);
    // The callbacks use no member of the manager, yet they still test its life: once it is gone,
    // neither onSuccess nor onError is called.
    const std::weak_ptr<int> life = _life;
    Social::Instance().GetPlayer(
        socialId,
        [life, onSuccess](const Player& player) {
            if (!life.expired() && onSuccess) onSuccess(player);
        },
        [life, fail](const std::string& reason) {
            if (!life.expired()) fail("[SocialManager] GetPlayerBySocialId failed. Reason=" + reason, true);
        },
        [life, fail](const std::string& error) {
            if (!life.expired()) fail("[SocialManager] GetPlayerBySocialId error: " + error, true);
        },
        true);
}

// Adds only the decoding to GetPlayerBySocialId, whose checks, logging and silence after the
// manager's end hold here too. Unreadable JSON in the fetched record is no failure: onSuccess gets
// a profile with defaults in those fields.
void SocialManager::GetProfileBySocialId(const std::string& socialId,
                                         std::function<void(const SocialUserProfile&)> onSuccess, OnError onError) {
    GetPlayerBySocialId(
        socialId,
        [socialId, onSuccess, onError](const Player& player) {
            const std::optional<SocialUserProfile> profile = SocialUserProfile::FromPlayer(&player);
            if (!profile) {
                const std::string text =
                    "[SocialManager] GetProfileBySocialId: FromPlayer returned null for socialId=" + socialId + ".";
                Log::Error(text);
                if (onError) onError(text);
                return;
            }
            if (onSuccess) onSuccess(*profile);
        },
        onError);
}

// Reads the held profile without asking the backend, so a change still queued or in flight does
// not show, except the one-time sync, which is laid over it beforehand. The figures in inGameStats
// are not printed.
void SocialManager::Debug_PrintCurrentSocialUserProfile() const {
    if (!_isInitialized || !_currentSocialUserProfile) {
        Log::Info("[SocialManager Debug] Social is not initialized or _currentSocialUserProfile is null.");
        return;
    }
    const SocialUserProfile& profile = *_currentSocialUserProfile;
    Log::Info(
        "[SocialManager Debug] Username={0}, Country={1}, SocialId={2}, Status={3}, leagueIndex={4}, "
        "ServerId={5}, AvatarId={6}, FrameId={7}, BadgeId={8}, level={9}",
        profile.Username, profile.Country, profile.SocialId, profile.Status, profile.leagueIndex, profile.ServerId,
        profile.AvatarId, profile.FrameId, profile.BadgeId, profile.level);
}

}  // namespace vintral
