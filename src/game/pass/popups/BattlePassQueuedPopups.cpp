/*
 * Drives the popups that share the pass's queue: the season's start, its end and the claim of the
 * saved coins. The first two queue themselves in Initialize and appear when the queue calls Show.
 * The claim popup appears at once and joins the queue when its button is tapped. Hide pops the
 * next view and then turns its own node off, and OnDestroy withdraws a view that is destroyed
 * early.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/save/PlayerData.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/model/RewardData.h"
#include "game/pass/popups/BattlePassOverPopup.h"
#include "game/pass/popups/BattlePassStartedPopup.h"
#include "game/pass/popups/BattlePassViewController.h"
#include "game/pass/popups/BonusBankClaimPopup.h"
#include "game/pass/rewards/BattlePassAnalytics.h"
#include "game/pass/rewards/BattlePassRewardService.h"
#include "game/pass/screen/PassThemeArt.h"
#include "game/pass/screen/RewardIcon.h"

namespace vintral {
namespace {

constexpr float BankHideDelay = 0.5f;

}  // namespace

void BattlePassStartedPopup::Initialize(const std::shared_ptr<IBattlePass>& bp) {
    // The event is sent when the popup is set up, not when its turn on screen comes.
    if (const auto pass = std::dynamic_pointer_cast<BattlePass>(bp)) BattlePassAnalytics::PassActivated(*pass);
    // An idle queue calls Show within this call, before the title and button below are set.
    BattlePassViewController::Queue(Ref<IBattlePassView>(this, Life()));
    if (bp) titleText->SetText(bp->DisplayName());
    continueButton->onClick.Clear();
    continueButton->onClick.Subscribe(this, &BattlePassStartedPopup::Hide);
}

void BattlePassStartedPopup::Show() {
    node.SetActive(true);
}

void BattlePassStartedPopup::Hide() {
    // Pop does not check who calls it, so Hide belongs to the view on screen; from a waiting view
    // it would bring up the next one too early.
    BattlePassViewController::Pop();
    node.SetActive(false);
}

void BattlePassStartedPopup::OnDestroy() {
    // If this view is still on screen, the next one takes over. After a normal Hide the queue has
    // already moved on, and this changes nothing on screen.
    BattlePassViewController::Forget(this);
}

void BattlePassOverPopup::Initialize(const std::shared_ptr<IBattlePass>& bp, Action continueAction) {
    BattlePassViewController::Queue(Ref<IBattlePassView>(this, Life()));
    if (bp) titleText->SetText(bp->DisplayName());
    // The saved premium flag is cleared at setup, without waiting for the player to continue, and
    // also when there is no pass.
    PlayerData::IsBattlepassPremiumActive.Set(false);
    onContinue = std::move(continueAction);
    continueButton->onClick.Clear();
    continueButton->onClick.Subscribe(this, &BattlePassOverPopup::Hide);
}

void BattlePassOverPopup::Show() {
    node.SetActive(true);
}

void BattlePassOverPopup::Hide() {
    BattlePassViewController::Pop();
    // The action is moved out before it runs, so a second Hide cannot repeat it. It runs after
    // Pop: a view it queues appears at once if none was waiting, else it takes its turn.
    if (const Action next = std::exchange(onContinue, {})) next();
    node.SetActive(false);
}

void BattlePassOverPopup::OnDestroy() {
    BattlePassViewController::Forget(this);
}

void BonusBankClaimPopup::Initialize(const std::shared_ptr<BattlePass>& bp) {
    node.SetActive(true);
    if (!bp) return;
    ApplyTheme(*bp);
    RewardData reward;
    reward.rewardType = RewardType::Coin;
    reward.quantity = bp->BonusBankCoins();
    reward.rewardId = "bonusbank_coins";
    reward.quantityFormat = "{0}";
    reward.iconId = "coin";
    rewardIcon->Setup(reward, false);
    claimButton->onClick.Clear();
    // The handler holds the shared pass and a copy of the reward, so both last as long as the
    // subscription.
    claimButton->onClick.Subscribe(this, [this, bp, reward] { Claim(bp, reward); });
    Animate();
}

void BonusBankClaimPopup::ApplyTheme(const BattlePass& bp) {
    if (const BattlePassThemeData* theme = PassThemeVisuals(&bp)) ApplyThemeArt(caseImage, theme->bonusBankCaseImage);
}

void BonusBankClaimPopup::Animate() {
    kit::InfoPanelAnimator::PopIn(this, animators);
}

void BonusBankClaimPopup::Claim(const std::shared_ptr<BattlePass>& bp, const RewardData&) {
    // The flag is set before the pass is tested, so the first call uses up the claim even when the
    // pass is null.
    if (std::exchange(_isClaimed, true) || !bp) return;
    // On an idle queue this marks the popup as the one on screen, so views queued during the
    // payout wait for Hide.
    BattlePassViewController::Queue(Ref<IBattlePassView>(this, Life()));
    BattlePassRewardService::ClaimBonusBank(bp, rewardIcon ? Ref<Node>(rewardIcon->node) : Ref<Node>());
    // The delay is unscaled, so a slowed or paused game clock does not hold the popup open.
    tween::DelayedCall(this, BankHideDelay, [this] { Hide(); }).Unscaled();
}

void BonusBankClaimPopup::Show() {
    node.SetActive(true);
}

void BonusBankClaimPopup::Hide() {
    BattlePassViewController::Pop();
    node.SetActive(false);
}

void BonusBankClaimPopup::OnDestroy() {
    BattlePassViewController::Forget(this);
}

}  // namespace vintral
