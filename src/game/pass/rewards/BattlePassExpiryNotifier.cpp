/*
 * Takes a pass that has run out from its popup to its closing. A pass found expired on
 * initialization is only held as pending until `ShowPendingExpiryPopup` is called; an expiry while
 * the main menu is open, with no landing running, starts a routine that makes that call itself.
 * From there callbacks carry the flow: Continue pays what is unclaimed, then the bonus bank is
 * shown if it holds coins, or the pass is finished. `_expiryFlowComplete` ties the two together:
 * it goes false as the popup is asked for and true at the end, and the routine waits on it.
 */
#include "game/pass/rewards/BattlePassExpiryNotifier.h"

#include "game/economy/rewards/RewardUIManager.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/menus/UserInterface.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/rewards/BattlePassRewardService.h"

namespace vintral {

void BattlePassExpiryNotifier::OnEnable() {
    BattlePassManager::OnPassInitialized.Subscribe(this, &BattlePassExpiryNotifier::OnPassInitialized);
    BattlePassManager::OnPassExpiredRuntime.Subscribe(this, &BattlePassExpiryNotifier::OnPassExpiredRuntime);
}

void BattlePassExpiryNotifier::OnDisable() {
    BattlePassManager::OnPassInitialized.Unsubscribe(this);
    BattlePassManager::OnPassExpiredRuntime.Unsubscribe(this);
}

void BattlePassExpiryNotifier::OnPassInitialized(const BattlePassPtr& pass) {
    // Only a pass that is over, was initialized once and has not had its expiry popup is held. A
    // later one replaces one still pending.
    if (!pass || pass->IsActive() || !pass->InitializedOnce || pass->ExpiryPopupShown) return;
    _pendingExpiryBp = pass;
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->SavePass(*pass);
}

// The pass is not kept here: the flow shows the one that `OnPassInitialized` stored as pending.
void BattlePassExpiryNotifier::OnPassExpiredRuntime(const BattlePassPtr& /*pass*/) {
    if (_runtimeExpiryRoutine) return;
    const Ref<UserInterface> ui = UserInterface::Instance();
    if (!ui || !ui->GetMainMenuIsOpen()) return;
    // The landing's own season-end step takes it.
    const Ref<MainMenuLandingSequenceRunner> landing = Scenes::Find<MainMenuLandingSequenceRunner>();
    if (landing && landing->IsRunning()) return;
    _runtimeExpiryRoutine = StartRoutine(RuntimeExpiryFlow());
}

Routine BattlePassExpiryNotifier::RuntimeExpiryFlow() {
    // Puts the rest off to the next step, so that the manager is not called while its event is
    // still being raised.
    co_await NextStep();
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->NotifyTimerExpiredPasses(true);
    // The pending pass is looked up after the manager's call, so one stored during that call is
    // seen too. The wait is entered only if a popup was shown: otherwise the flag may stay false
    // and the wait would not end.
    if (HasPendingExpiry() && ShowPendingExpiryPopup()) co_await Until([this] { return _expiryFlowComplete; });
    if (showPendingSeasonStart) {
        const Ref<Node> popup = showPendingSeasonStart();
        // `popup` lives in the routine's own frame, so the reference stays good for as long as the
        // wait lasts.
        co_await Until([&popup] { return !popup || !popup->IsActive(); });
    }
}

bool BattlePassExpiryNotifier::ShowPendingExpiryPopup() {
    // Taken out before anything else, so a second call finds nothing and returns false without
    // touching the flag. With a pass but no template or parent, the flag is already false and
    // stays so.
    const BattlePassPtr pass = std::exchange(_pendingExpiryBp, nullptr);
    if (!pass) return false;
    _expiryFlowComplete = false;
    if (!passOverPopupTemplate || !popupParent) return false;
    // The callback can come long after this returns: it holds the pass itself, and acts only if
    // `self` still stands.
    return static_cast<bool>(
        passOverPopupTemplate(*popupParent, pass, [this, pass, self = Ref<BattlePassExpiryNotifier>(this)] {
            if (self) Continue(pass);
        }));
}

void BattlePassExpiryNotifier::Continue(const BattlePassPtr& pass) {
    if (pass->InitializedOnce) {
        // Rewards go before the bank, and the bank is not skipped by that: `GrantUnclaimed` leads
        // to `AfterRewards`, which makes the same choice between bank and finish.
        if (pass->UnclaimedRewardsCount() >= 1) {
            GrantUnclaimed(pass);
        } else if (pass->IsPremium && pass->BankCoins > 0) {
            ShowBonusBank(pass);
        } else {
            Finish(pass);
        }
    }
    // The branches that open a screen do not wait for it, so this save can run while the screen is
    // still up.
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->SavePass(*pass);
}

std::vector<RewardData> BattlePassExpiryNotifier::CollectUnclaimed(const BattlePass& pass) {
    std::vector<RewardData> collected;
    // A chest is replaced by its contents and is not listed itself: one with coins and a booster
    // adds two rewards. Whether it was claimed is asked of the chest, not of each item.
    const auto take = [&](const std::shared_ptr<RewardData>& reward) {
        if (!reward || pass.IsClaimed(reward.get())) return;
        if (!reward->isChest) return collected.push_back(*reward);
        for (const RewardData& item : reward->Contents()) collected.push_back(item);
    };
    for (const BattlePassTier& tier : pass.Tiers) {
        // Skips the tier rather than ending the loop, so a reached tier listed after one not
        // reached is still collected.
        if (!pass.IsReached(tier)) continue;
        take(tier.FreeReward);
        if (pass.IsPremium) take(tier.PremiumReward);
    }
    return collected;
}

std::vector<RewardData> BattlePassExpiryNotifier::Merge(const std::vector<RewardData>& rewards) {
    // By type and icon together: a booster and coins that share an icon stay apart.
    std::vector<RewardData> merged;
    // Keeps the order in which each kind first appears. Coins of 50 and 100 with one icon become a
    // single 150, with the coin equivalents added as well. The sums go into a clone, so the input
    // keeps its amounts.
    for (const RewardData& reward : rewards) {
        const auto same = std::ranges::find_if(merged, [&](const RewardData& kept) {
            return kept.iconId == reward.iconId && kept.rewardType == reward.rewardType;
        });
        if (same == merged.end()) {
            merged.push_back(reward.Clone());
        } else {
            same->quantity += reward.quantity;
            same->coinEquivalent += reward.coinEquivalent;
        }
    }
    return merged;
}

std::vector<RewardData> BattlePassExpiryNotifier::PayUnclaimed(BattlePass& pass) {
    // Collected before the ids are marked below, since `CollectUnclaimed` leaves out what is
    // already claimed.
    const std::vector<RewardData> merged = Merge(CollectUnclaimed(pass));
    // A merged reward can stand for several tiers, so it is paid under tier -1 and the claims are
    // entered by hand below.
    for (const RewardData& reward : merged) BattlePassRewardService::ClaimReward(pass.Id, -1, reward, {}, false, 0);
    // A chest's own id too, so that a run that ends before the pass is closed does not open it again.
    for (const BattlePassTier& tier : pass.Tiers) {
        if (!pass.IsReached(tier)) continue;
        for (const bool premium : {false, true}) {
            const std::shared_ptr<RewardData>& reward = tier.Reward(premium);
            // The premium side of a pass not bought was not paid, so its ids must stay unmarked;
            // the test mirrors the one in `CollectUnclaimed`.
            if (!reward || (premium && !pass.IsPremium)) continue;
            pass.ClaimedRewardIds.insert(reward->rewardId);
            for (const RewardData& item : reward->Contents()) pass.ClaimedRewardIds.insert(item.rewardId);
        }
    }
    return merged;
}

void BattlePassExpiryNotifier::GrantUnclaimed(const BattlePassPtr& pass) {
    const std::vector<RewardData> merged = PayUnclaimed(*pass);
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    // Saved before the screen opens: the rewards are already paid, and a game closed while the
    // screen waits for a tap must not pay them again.
    if (manager) manager->SavePass(*pass);

    std::vector<RewardModel> lines;
    for (const RewardData& reward : merged) lines.push_back(BattlePassRewardService::ToRewardModel(reward));
    const GridRewardRequest request(pass->DisplayName() + std::string(RewardsHeaderSuffix), "Tap to Claim",
                                    "Here are your unclaimed rewards.", std::move(lines));
    const Ref<RewardUIManager> rewards = RewardUIManager::Instance();
    // With no screen to call back, the flow goes straight on instead of stalling.
    if (!rewards) return AfterRewards(pass);
    rewards->Show(request, [this, pass, self = Ref<BattlePassExpiryNotifier>(this)] {
        if (self) AfterRewards(pass);
    });
}

void BattlePassExpiryNotifier::AfterRewards(const BattlePassPtr& pass) {
    if (pass->IsPremium && pass->BankCoins > 0) {
        ShowBonusBank(pass);
    } else {
        Finish(pass);
    }
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->SavePass(*pass);
}

void BattlePassExpiryNotifier::ShowBonusBank(const BattlePassPtr& pass) {
    if (!bonusBankPopupTemplate || !popupParent) return;
    const Ref<Node> popup = bonusBankPopupTemplate(*popupParent, pass);
    StartRoutine(WaitForBonusBank(popup));
}

Routine BattlePassExpiryNotifier::WaitForBonusBank(Ref<Node> popup) {
    // A null popup counts as gone, so the flow then completes instead of hanging.
    co_await Until([&popup] { return !popup || !popup->IsActive(); });
    // Only the flag is set here: on this path the pass is ended by the claim, in `ClaimBonusBank`,
    // not by `Finish`.
    _expiryFlowComplete = true;
}

void BattlePassExpiryNotifier::Finish(const BattlePassPtr& pass) {
    // The manager is told before the flag is set, so whoever waits on the flag finds the pass
    // already handed back.
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->NotifyPassEnded(pass);
    _expiryFlowComplete = true;
}

}  // namespace vintral
