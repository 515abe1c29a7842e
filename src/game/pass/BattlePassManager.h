#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/Singleton.h"
#include "game/pass/config/BattlePassThemeData.h"
#include "game/pass/config/RemoteBattlePassConfig.h"
#include "game/pass/config/RewardIconCatalog.h"
#include "game/pass/model/BattlePass.h"
#include "game/pass/save/BattlePassSaveSystem.h"

namespace vintral {

/// The season pass: it holds the passes of this run, initialises them as the player lands on the home screen, adds
/// the points of won levels, records claims, activates the premium track, keeps the player-wide premium flag that
/// raises the lives to eight, watches for a pass that ends while the game runs and renews a renewing pass into its
/// next cycle. It outlives the scenes.
class BattlePassManager final : public Singleton<BattlePassManager> {
public:
    enum class ForcePopupReason { None = 0, FirstUnlock = 1, ForceShow = 2 };

    /// For the home button's animation after a doubled win.
    struct PendingDoubleXpForUI {
        bool applied = false;
        int baseXp = 0;
        int multiplier = 1;
        int expectedTotalGain = 0;
        bool operator==(const PendingDoubleXpForUI&) const = default;
    };

    /// The points a won level gives, by its difficulty.
    static int WinPoints(int difficultyId);
    static constexpr std::string_view PremiumPopupSource = "premium_pass_popup";
    static constexpr std::string_view RescueSource = "battle_pass_rescue";

    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    /// The active passes have been initialised since they last changed.
    static inline Static<bool> PassesInitialized{false};
    /// A pass ended while the game ran: the next landing announces the ended passes again.
    static inline Static<bool> ShouldNotifyPassTimerExpired{false};
    static inline Static<std::optional<PendingDoubleXpForUI>> PendingDoubleXp;

    /// Every pass as the landing initialises it, a renewal's new cycle, and the ended passes after an expiry.
    static inline Event<BattlePassPtr> OnPassInitialized;
    /// Once ever: the first active pass initialised, before the pass's tutorial.
    static inline Event<BattlePassPtr> OnFirstPassInitialized;
    /// The first initialisation of any later pass or cycle while it is active.
    static inline Event<BattlePassPtr> OnPassInitilizedFirstTime;
    static inline Event<BattlePassPtr> OnPremiumPurchased;
    /// A pass ended while the game ran.
    static inline Event<BattlePassPtr> OnPassExpiredRuntime;
    /// The player went through the end of a pass.
    static inline Event<BattlePassPtr> OnPassEnded;
    static inline Event<> OnActivePassesInitialized;

    BattlePassManager() { DontDestroyLoad = true; }

    /// The player's level has reached "battle_pass_unlock_level" (counted from 0).
    static bool HasUnlockedBattlepass();

    const std::vector<BattlePassPtr>& ActiveBattlePasses() const { return _activeBattlePasses; }
    BattlePassPtr GetPass(const std::string& id) const;
    BattlePassPtr GetPassByProductId(const std::string& premiumProductId) const;
    /// The first active pass, or null.
    BattlePassPtr FirstActivePass() const;
    /// The pictures of the pass's theme; `isRequestedTheme` is false when the Default set stands in.
    bool TryGetThemeVisuals(const BattlePass* pass, const BattlePassThemeData*& themeData,
                            bool& isRequestedTheme) const;
    const RewardIconCatalog& IconCatalog() const { return _rewardIconCatalog; }

    /// The points of a won level, doubled under the double reward.
    void AddXp(int xp);
    /// Points for one pass, with no unlock test and no doubling.
    void AddXp(const std::string& id, int xp);
    /// Records a claim and saves; -1 is the tier of grants that belong to no tier. The caller grants.
    bool ClaimReward(const std::string& id, int tierLevel, bool premium);
    /// After a completed purchase of the pass's premium product: claims and grants the first tier's premium reward,
    /// turns the pass premium and tells the game.
    void PurchasePremium(const std::string& id, const std::string& source);
    void PurchasePremiumByProductId(const std::string& premiumProductId, const std::string& source);
    void SavePass(const BattlePass& pass);
    BattlePassSaveSystem& SaveSystem() { return _saveSystem; }

    void AddActivePasses(std::vector<BattlePassPtr> passes);
    void InitializeActivePasses();
    void NotifyTimerExpiredPasses(bool shouldForce);
    void NotifyPassEnded(const BattlePassPtr& bp);
    void RenewAutoPass(const BattlePassPtr& expiredBp);
    void InitializeAutoRenewPass(const AutoPassConfig& cfg);
    /// The clock is in season `cycle` of the renewing pass: the season it was in, when another, pays what it still
    /// owes with no screen and goes aside by the keeper's rules (`BattlePassSaveSystem::MoveToSeason`), and a season
    /// seen before whose entry is gone comes back with every free reward taken.
    void MoveToSeason(const AutoPassConfig& cfg, int cycle);
    bool TryWindDownAutoPass(const AutoPassConfig& cfg);
    bool TryDeferAutoRenewForActiveLegacyPass(const AutoPassConfig& cfg,
                                              const std::vector<BattlePassPtr>& legacyPasses);
    const AutoPassConfig* AutoPassConfigInUse() const { return _autoPassConfig ? &*_autoPassConfig : nullptr; }

    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();

    std::optional<PendingDoubleXpForUI> PeekPendingDoubleXp() const { return *PendingDoubleXp; }
    std::optional<PendingDoubleXpForUI> ConsumePendingDoubleXp();
    void ClearPendingDoubleXp() { PendingDoubleXp = std::nullopt; }

    void InitializeRewardIconCatalog() { _rewardIconCatalog.Initialize(); }
    void ResetProgress(const std::string& id);
    void ResetActivePassProgress();

    void DebugAddXp(int value) { AddXp(value); }
    void DebugCompletePass();
    void DebugForceExpireAutoPassDemo();
    void DebugShiftTimeToPassEndDate();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { RewardIconCatalog::ClearInstance(_rewardIconCatalog); }
    void JoinPlaces();
    void OnHomeScreenLanded();
    void OnCollectibleClaimed();
    void ApplyCollectiblePremium();
    void OnActivePassesReady();
    void RestartExpiryLoop();
    Routine CheckIfPassesTimerExpiredLoop();
    void AddPass(const BattlePassPtr& pass);
    bool IsAnyActivePremium() const;
    bool RescuePurchase(const std::string& productId);

    std::vector<BattlePassPtr> _activeBattlePasses;
    BattlePassSaveSystem _saveSystem;
    std::optional<AutoPassConfig> _autoPassConfig;
    RewardIconCatalog _rewardIconCatalog;
    BattlePassThemeManagerSo themeManagerSo;
    bool _premiumBaseline = false;
    bool _deferPremiumActivation = false;
    RoutineHandle _expiryLoop;
};

}  // namespace vintral
