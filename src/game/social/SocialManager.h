#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "game/foundation/Singleton.h"
#include "game/social/Player.h"
#include "services/publisher/OlvendEnvironment.h"

namespace vintral {

/// The avatar, frame and badge, as JSON in a player's `profile_picture`.
struct SocialProfilePictureData {
    int avatarId = 0;
    int frameId = 0;
    /// A collection badge's id. The game writes the empty text for none; null, the default, reads as none too.
    std::optional<std::string> badgeId;

    JSON_MEMBERS(avatarId, frameId, badgeId)
};

/// The level and the public figures, as JSON in a player's `content`.
struct SocialPlayerContent {
    struct InGameStats {
        int firstTryWins = 0;
        int currentWinStreak = 0;
        int longestWinStreak = 0;
        int bobbinRaceStageWins = 0;
        int knittingRaceStageWins = 0;
        int vidEdudStageWins = 0;
        int currentLeaguePoints = 0;
        int tournamentWins = 0;

        JSON_MEMBERS(firstTryWins, currentWinStreak, longestWinStreak, bobbinRaceStageWins, knittingRaceStageWins,
                     vidEdudStageWins, currentLeaguePoints, tournamentWins)

        bool operator==(const InGameStats&) const = default;
    };

    int level = 0;
    InGameStats inGameStats;

    JSON_MEMBERS(level, inGameStats)
};

/// A player of the backend, or an entry of a board, as the profile's screens and the league read it.
struct SocialUserProfile {
    std::string Username;
    std::string Country;
    std::string SocialId;
    int Status = 0;
    /// The backend's `badge`, which carries the league's index.
    int leagueIndex = 0;
    int ServerId = 0;
    int AvatarId = 0;
    int FrameId = 0;
    /// A collection badge; empty for none.
    std::string BadgeId;
    int level = 0;
    SocialPlayerContent::InGameStats inGameStats;

    /// None for none.
    static std::optional<SocialUserProfile> FromPlayer(const Player* player);
    void ApplyToPlayer(Player* player) const;
    /// Lays a board's entry over a fetched profile: its non-empty name, country and id, its status, league and server,
    /// its pictures, and with the flag its score as the league points.
    void OverrideBaseDataFrom(const BoardPlayer* boardPlayer, bool useScoreAsLeaguePoints);
};

/// The game's one entry to the social client: it starts the client once a process in the environment chosen, keeps
/// the own player and its profile, sends profile changes as whole records one at a time, fetches other players, and
/// once uploads a profile that was made on the device before the backend was reached. It outlives the scenes.
class SocialManager final : public Singleton<SocialManager> {
public:
    using Mutator = std::function<void(SocialUserProfile&)>;
    using OnError = std::function<void(const std::string&)>;

    /// A queued change waits at most this long for its answer before the next is sent.
    static constexpr float UpdateAnswerWaitSeconds = 30;

    /// The developer's switch that makes the league treat the build as a development one.
    static inline Static<bool> EnvOverrideForDebugSwitch{false};
    static inline Event<> OnSocialInitialized;
    static inline Event<std::string> OnSocialInitializationFailed;
    /// After each accepted change, with the refreshed own player.
    static inline Event<Player> OnPlayerUpdated;

    SocialManager();
    ~SocialManager() override;

    /// Set before the manager starts; the remote value can override it.
    OlvendSDK::OlvendEnvironment environment = OlvendSDK::OlvendEnvironment::Production;

    bool IsInitialized() const { return _isInitialized; }
    OlvendSDK::OlvendEnvironment Environment() const { return environment; }
    /// None before the start.
    const SocialUserProfile* CurrentSocialUserProfile() const {
        return _currentSocialUserProfile ? &*_currentSocialUserProfile : nullptr;
    }

    void UpdateUsername(const std::string& newUsername, std::function<void()> onSuccess, OnError onError);
    void UpdateAvatar(int newAvatarIndex, std::function<void()> onSuccess, OnError onError);
    void UpdateAvatarFrame(int newFrameIndex, std::function<void()> onSuccess, OnError onError);
    /// The general change, run on the record held when its turn comes. Each callback may be empty.
    void UpdateProfileCustom(Mutator mutator, std::function<void()> onSuccess, OnError onError);
    /// Always fetched anew.
    void GetPlayerBySocialId(const std::string& socialId, std::function<void(const Player&)> onSuccess,
                             OnError onError);
    void GetProfileBySocialId(const std::string& socialId, std::function<void(const SocialUserProfile&)> onSuccess,
                              OnError onError);

    void Debug_PrintCurrentSocialUserProfile() const;

private:
    struct QueuedUpdate {
        Mutator mutator;
        std::function<void()> onSuccess;
        OnError onError;
    };

    void OnAwakeEvent() override;
    void OnDestroy() override;
    void InitializeIfNeeded();
    void ChooseEnvironment();
    void HandleSocialInitialized();
    void HandleSocialInitializeFailed(const std::string& error);
    void Unsubscribe();
    void TrySyncProfileFromPlayerDataIfNeeded();
    void UpdateProfileInternal(Mutator mutator, std::function<void()> onSuccess, OnError onError);
    void SendNextUpdate();
    /// Moves the queue on when the change in flight has had no answer in time.
    void CallAfterRealtime(int ticket);
    void FinishUpdate(int ticket);

    bool _isInitialized = false;
    bool _initRequested = false;
    Player _currentPlayer;
    std::optional<SocialUserProfile> _currentSocialUserProfile;
    std::deque<QueuedUpdate> _updates;
    /// The change in flight, numbered so that a late answer after its wait has ended moves nothing.
    int _updateInFlight = 0;
    int _nextTicket = 0;
    std::shared_ptr<int> _life = std::make_shared<int>();
};

}  // namespace vintral
