#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Static.h"
#include "engine/core/SubtractiveRandom.h"
#include "game/economy/goods/GoodType.h"
#include "game/events/dailybonus/DailyBonusRecords.h"
#include "game/foundation/Singleton.h"

namespace vintral {

/// Maps the daily bonus's good types onto the inventory.
namespace DailyBonusUtilities {

/// True for the plain coin and for the no-ads good up to the free shuffle, which the bonus knows by name.
bool TryMapGoodType(int rawGoodType, GoodType& mapped);
/// Puts one reward into the inventory by the shared rule; nothing for an amount below 1, but for no-ads.
void ApplyGoods(GoodType type, int amount, int coinEquivalent, const std::string& source);

}  // namespace DailyBonusUtilities

/// The daily bonus: once per daily window, counted on the server's clock from a configured hour of UTC, a player past
/// its unlock level picks one of nine closed boxes. The reward under it is drawn from the nine pool entries by weight,
/// with a generator seeded from the claim's minute, and the other boxes show the other entries in shuffled order. The
/// pick is saved as a pending grant until it is paid, at the latest at the next launch.
class DailyBonusManager final : public Singleton<DailyBonusManager> {
public:
    static constexpr auto Source = "daily_bonus";

    static inline engine::Event<> OnManagerInitialized;
    static inline engine::Event<> OnPendingEvaluated;

    DailyBonusManager();

    static bool IsShownThisSession() { return *s_isShownThisSession; }
    static void SetIsShownThisSession(bool shown) { s_isShownThisSession = shown; }

    bool IsInitialized() const { return _isInitialized; }
    bool IsEnabled() const { return _isEnabled; }
    int UnlockLevel() const { return _unlockLevel; }
    bool IsUnlockedAndEnabled() const;
    bool HasPendingBoard() const { return _hasPendingBoard; }
    bool HasRevealedBoard() const { return _hasRevealedBoard; }
    int RevealedSelectedIndex() const { return _revealedSelectedIndex; }
    std::span<const DailyBonusReward> RevealedBoardRewards() const { return _revealedBoardRewards; }
    int64_t LastClaimUtcTicks() const;
    void SetLastClaimUtcTicks(int64_t ticks);

    void EvaluatePendingOnce();
    void MarkShownThisSession();
    /// The pick of the box at that index, 0 to 8. False, with nothing changed, when no pick is due.
    bool ClaimSelectedIndex(int selectedIndex);
    /// Pays the pending grant, with its analytics, and forgets the revealed board.
    bool GrantRevealedRewardNow();

    /// yyyyMMdd of the day on which the window that holds the time began.
    static int GetWindowKey(engine::DateTime utcDateTime, int claimAfterHourUtc);
    /// The minute of the claim as one number, wrapped as 32-bit arithmetic wraps.
    static int32_t SeedOf(engine::DateTime utcDateTime);
    static bool TryPickWeightedIndex(std::span<const DailyBonusRemoteConfig::RewardEntry> pool,
                                     engine::SubtractiveRandom& rng, int& pickedIndex);
    void BuildRevealedBoard(std::span<const DailyBonusRemoteConfig::RewardEntry> pool, int pickedPoolIndex,
                            int selectedBoardIndex, engine::SubtractiveRandom& rng);
    template <class List>
    static void Shuffle(List& list, engine::SubtractiveRandom& rng) {
        for (int n = static_cast<int>(list.size()); n > 1;) {
            const int k = rng.Next(n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    bool IsPoolUsable() const;
    /// Moves a last claim far ahead of the clock aside, and takes back one kept aside that the clock has reached.
    void SettleLastClaim(engine::DateTime nowUtc);
    bool HasClaimedInSameWindow(engine::DateTime nowUtc) const;

    void ResetShownThisSessionForDebug();
    void ForceReEvaluateForDebug();

private:
    static inline engine::Static<bool> s_isShownThisSession{false};
    static inline engine::Static<int> s_lastShownWindowKey{-1};

    void OnStart() override;
    void Initialize();
    void LoadRemoteConfig();
    void LoadPlayerData();
    void TryResetShownThisSessionIfWindowChanged(engine::DateTime nowUtc);
    void TryGrantPendingSilently();
    void SavePlayerData();
    /// Pays the pending grant, if any, and clears it.
    void PayPending();
    void ClearRevealedBoard();
    static std::optional<engine::DateTime> ServerNow();

    bool _isInitialized = false;
    bool _isEnabled = false;
    int _unlockLevel = 50;
    std::optional<DailyBonusRemoteConfig> _dailyBonusRemoteConfig;
    std::optional<DailyBonusPlayerData> _dailyBonusPlayerData;
    bool _hasPendingBoard = false;
    bool _evaluatedThisSession = false;
    bool _claimedThisSession = false;
    bool _hasRevealedBoard = false;
    int _revealedSelectedIndex = -1;
    std::vector<DailyBonusReward> _revealedBoardRewards;
};

}  // namespace vintral
