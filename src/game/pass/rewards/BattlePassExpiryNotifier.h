#pragma once

#include <functional>

#include "game/Game.h"
#include "game/pass/model/BattlePass.h"

namespace vintral {

/// The end of a pass: the pass-over popup, every reward reached and not taken paid at once, the bonus bank paid to a
/// premium pass, and the hand-back to the manager that closes or renews the pass.
class BattlePassExpiryNotifier final : public Component {
public:
    /// Builds the pass-over popup under the parent for the pass; it calls `onContinue` once, on Continue.
    using PassOverTemplate = std::function<Ref<Node>(Node& parent, const BattlePassPtr& pass, Action onContinue)>;
    /// Builds the bonus bank's claim popup under the parent; its claim goes through
    /// `BattlePassRewardService::ClaimBonusBank`. The flow ends once the popup is gone or hidden.
    using BonusBankTemplate = std::function<Ref<Node>(Node& parent, const BattlePassPtr& pass)>;

    static inline constexpr std::string_view RewardsHeaderSuffix = " Rewards";

    /// Set by the pass's popups as the scene is built. Without either, the flow stays incomplete and the pass is
    /// found again at the next launch.
    PassOverTemplate passOverPopupTemplate;
    BonusBankTemplate bonusBankPopupTemplate;
    Ref<Node> popupParent;
    /// Shows the popup of a season that started while the game ran, when one waits; null when none does.
    std::function<Ref<Node>()> showPendingSeasonStart;

    bool HasPendingExpiry() const { return _pendingExpiryBp != nullptr; }
    bool IsExpiryFlowComplete() const { return _expiryFlowComplete; }
    const BattlePassPtr& PendingExpiry() const { return _pendingExpiryBp; }
    /// Starts the end of the pending pass; false when nothing could be shown, and the flow stays incomplete.
    bool ShowPendingExpiryPopup();

    /// The rewards of the pass reached and not claimed, chests opened, in tier order.
    static std::vector<RewardData> CollectUnclaimed(const BattlePass& pass);
    /// Rewards of one type and icon become one, their quantities added.
    static std::vector<RewardData> Merge(const std::vector<RewardData>& rewards);
    /// Pays the reached rewards that `pass` has not paid, free and premium where bought, merged, with no screen, and
    /// marks them claimed; the caller saves the pass. What was paid.
    static std::vector<RewardData> PayUnclaimed(BattlePass& pass);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPassInitialized(const BattlePassPtr& pass);
    void OnPassExpiredRuntime(const BattlePassPtr& pass);
    Routine RuntimeExpiryFlow();
    void Continue(const BattlePassPtr& pass);
    void GrantUnclaimed(const BattlePassPtr& pass);
    void AfterRewards(const BattlePassPtr& pass);
    void ShowBonusBank(const BattlePassPtr& pass);
    Routine WaitForBonusBank(Ref<Node> popup);
    void Finish(const BattlePassPtr& pass);

    BattlePassPtr _pendingExpiryBp;
    bool _expiryFlowComplete = true;
    RoutineHandle _runtimeExpiryRoutine;
};

}  // namespace vintral
