#pragma once

#include <optional>

#include "game/foundation/Singleton.h"
#include "game/offers/coinrush/ProgressOfferPlayerData.h"
#include "game/offers/weekly/ValueBandedCycle.h"

namespace vintral {

/// The coin rush: a weekly offer of one product. Every level won while it shows counts towards its tiers, and once the
/// product is bought in the cycle each reached tier pays its coins. It outlives the scenes.
class ProgressOfferManager final : public Singleton<ProgressOfferManager> {
public:
    using Tier = ProgressOfferRemoteConfig::Tier;
    enum class ForcePopupReason { None = 0, FirstUnlock = 1, ForceShowAtStep = 2, ForceShowDueToTime = 3 };

    static constexpr std::string_view Source = "progress_offer";

    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static inline Event<> OnManagerInitialized;
    static inline Event<> OnCycleStarted;
    static inline Event<CycleState> OnStateChanged;

    ProgressOfferManager();

    bool IsInitialized = false;

    void Initialize();
    void RecalculateState();
    void RefreshStateNow() { RecalculateState(); }
    bool ShouldShowSystem() const;
    bool IsUnlockedAndEnabled() const { return _cycle.IsUnlockedAndEnabled(); }
    CycleState CurrentState() const { return _cycle.CurrentState; }
    bool TryGetActiveRemaining(TimeSpan& remaining) const;
    /// This week's cycle is due while the state still holds the saved one's: RecalculateState starts it.
    bool IsNewCycleDue() const;

    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }

    void OnLevelCompleted();
    void DebugAddWin() { OnLevelCompleted(); }
    bool IsPoProduct(const std::string& productId) const;
    void SetPurchased(bool value);

    bool IsPurchased() const { return _playerData && _playerData->purchased; }
    bool HasSeenPopup() const { return _playerData && _playerData->hasSeenPopup; }
    void SetHasSeenPopup(bool value);
    int GetTotalWinCount() const { return _playerData ? _playerData->totalWinCount : 0; }
    int GetLastSeenTotalWinCount() const { return _playerData ? _playerData->lastSeenTotalWinCount : 0; }
    void SetLastSeenTotalWinCount(int value);
    const std::string& GetBadgeText() const { return _cycle.Bound().badgeText; }
    const std::string& GetEarnUpToText() const { return _cycle.Bound().earnUpToText; }
    const std::string& GetDescriptionText() const { return _cycle.Bound().descriptionText; }
    const std::string& GetProductId() const { return _cycle.Bound().productId; }
    std::vector<Tier> GetTiersOrdered() const { return _cycle.Bound().TiersOrdered(); }
    bool IsTierReached(const Tier& tier) const { return GetTotalWinCount() >= tier.targetWinCount; }
    bool IsTierClaimed(int tierId) const;
    void MarkTierClaimed(int tierId);
    bool HasAnyUnclaimedTiers() const;
    /// The id of the last tier reached, by id; -1 when none is.
    int GetCurrentProgressOfferStep() const;
    void RecordPopUpSeen();

private:
    void OnCreate() override;
    void OnStart() override;
    void LoadRemoteConfig();
    void LoadPlayerData();
    void SavePlayerData();
    ProgressOfferPlayerData& Record();
    bool ShouldForceShowPopup() const;
    bool ShouldForceShowAfterWin(int previous, int current) const;
    /// The record whose tiers the saved cycle was bought with: its band's, else the bound one.
    const ProgressOfferRemoteConfig& SavedCycleRecord() const;
    /// Banks the coins of the bought, reached and unclaimed tiers of `saved`, and marks them claimed.
    void AccumulatePendingUnclaimedRewards(ProgressOfferPlayerData& saved) const;
    void DistributePendingUnclaimedRewards();
    void ClaimUnclaimedRewardsSilently();
    bool IsSavedCycleOverWithoutBand(DateTime now) const;
    bool RescuePurchase(const std::string& productId);

    std::optional<ProgressOfferPlayerData> _playerData;
    ValueBandedCycle<ProgressOfferRemoteConfig, ProgressOfferPlayerData> _cycle;
};

}  // namespace vintral
