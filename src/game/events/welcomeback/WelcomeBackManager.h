#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/events/welcomeback/WelcomeBackRecords.h"
#include "game/foundation/Singleton.h"

namespace vintral {

namespace WelcomeBackUtilities {

/// Puts one gift into the inventory by the shared rule; nothing for an amount below 1, but for no-ads.
void ApplyGoods(const WelcomeBackReward& reward, const std::string& source);

}  // namespace WelcomeBackUtilities

/// The welcome-back gift: once per run of the app, at its start, measures the absence from the last login recorded on
/// the server's clock and holds the gifts of the longest tier that it reaches until the home screen claims them. The
/// device's clock plays no part. The last login moves on at every pause and quit, but never while a gift waits.
class WelcomeBackManager final : public Singleton<WelcomeBackManager> {
public:
    static constexpr auto Source = "welcome_back";

    static inline engine::Event<> OnManagerInitialized;
    static inline engine::Event<> OnPendingEvaluated;

    WelcomeBackManager();

    bool IsInitialized() const { return _isInitialized; }
    bool IsEnabled() const { return _isEnabled; }
    int UnlockLevel() const { return _unlockLevel; }
    bool IsUnlockedAndEnabled() const;
    bool HasPendingRewards() const { return _hasPendingRewards; }
    std::span<const WelcomeBackReward> PendingRewards() const { return _pendingRewards; }
    int64_t LastLoginUtcTicks() const;
    void SetLastLoginUtcTicks(int64_t ticks);

    void EvaluatePendingRewardsOnce();
    /// Grants the waiting gifts. False, with nothing changed, when none waits or the server's time is unknown.
    bool ClaimPendingRewardsNow();

    /// The tier of the highest threshold that the absence reaches; of equal thresholds, the later one.
    const WelcomeBackRemoteConfig::Tier* SelectTier(int64_t elapsedSeconds) const;
    int GetTierIdForElapsedSeconds(int64_t elapsedSeconds) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    void LoadRemoteConfig();
    void LoadPlayerData();
    void SavePlayerData();
    void UpdateLastLoginIfSafe();
    /// The last login becomes now, unless now lies before it.
    void MoveLastLoginTo(int64_t nowTicks);
    /// Moves a last login far ahead of the clock aside, and takes back one kept aside that the clock has reached.
    void SettleLastLogin(int64_t nowTicks);
    static std::optional<engine::DateTime> ServerNow();

    bool _isInitialized = false;
    bool _isEnabled = false;
    int _unlockLevel = 50;
    WelcomeBackRemoteConfig _welcomeBackRemoteConfig;
    std::optional<WelcomeBackPlayerData> _welcomeBackPlayerData;
    bool _evaluatedThisSession = false;
    bool _claimedThisSession = false;
    bool _hasPendingRewards = false;
    int _pendingTierId = -1;
    std::vector<WelcomeBackReward> _pendingRewards;
};

}  // namespace vintral
