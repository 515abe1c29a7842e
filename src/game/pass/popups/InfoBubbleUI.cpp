/*
 * Decides what a tap on a tier's reward leads to. Populate resets and shows the bubble, works out
 * whether the reward is claimed, locked or premium, and then opens the premium offer, lists a
 * chest's contents or shows a message. Visibility is switched through the canvas group, so the
 * node itself stays active while the bubble is hidden.
 */
#include "game/pass/popups/InfoBubbleUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/popups/BattlePassPremiumOfferPopup.h"
#include "game/pass/screen/BattlePassUIFactory.h"

namespace vintral {
namespace {

// The order of the tests matters. A claimed reward on a locked stage gets the locked text, not the
// collected one. A locked premium reward without the premium pass falls through to the text that
// names both conditions.
std::string MessageFor(bool claimed, bool locked, bool isPremiumTap, bool premium) {
    if (claimed && !locked) return "This reward has already been collected!";
    if (locked && (!isPremiumTap || premium)) return "Unlock this stage to collect the reward.";
    if (locked) return "Unlock this stage and activate the premium pass to get this reward!";
    if (isPremiumTap && premium) return "Unlock this stage to collect the reward.";
    if (isPremiumTap) return "Activate the premium pass to get this reward!";
    return "Unlock this reward.";
}

}  // namespace

void InfoBubbleUI::OnCreate() {
    // Show and Hide use the group without a check, so it has to be in place before either is
    // called.
    _canvasGroup = node.GetOrAdd<ui::CanvasGroup>();
    Hide();
}

void InfoBubbleUI::Populate(const std::shared_ptr<BattlePass>& pass, const BattlePassTier& tier, bool isPremiumTap) {
    if (!pass) return;
    // The bubble is reused, so both kinds of content are turned off before one is chosen.
    _chestContentsContainer->SetActive(false);
    _messageText->node.SetActive(false);
    Show();
    const std::shared_ptr<RewardData>& tapped = tier.Reward(isPremiumTap);
    const bool claimed = pass->IsClaimed(tapped.get());
    // Reaching the requirement exactly unlocks the tier: with 100 required, 99 is locked and 100
    // is not.
    const bool locked = pass->CurrentXP() < tier.XPRequired;
    const bool premium = pass->IsPremiumPurchased();

    // This looks at the tier's premium reward whichever track was tapped, while claimed refers to
    // the tapped reward. An unclaimed free reward on such a tier therefore leads to the offer too.
    if (tier.PremiumReward && tier.PremiumReward->rewardType == RewardType::Premium && !claimed) {
        const Ref<BattlePassUIFactory> factory = Scenes::Find<BattlePassUIFactory>(Inactive::Include);
        if (!factory) return;
        const std::string passId = pass->PassId();
        if (const Ref<BattlePassPremiumOfferPopup> popup = factory->CreateBattlePassOfferPopup()) {
            // The purchase finishes later, so the action keeps the pass's id and looks the manager
            // up again when it runs.
            popup->Initialize(pass, [passId] {
                if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) {
                    manager->PurchasePremium(passId, std::string(BattlePassManager::PremiumPopupSource));
                }
            });
        }
        Hide();
        return;
    }
    // A chest is recognized by its flag or by its type. Once claimed it skips this branch and gets
    // a message.
    if (tapped && (tapped->isChest || tapped->rewardType == RewardType::Chest) && !claimed) {
        _chestContentsContainer->SetActive(true);
        // Icons from an earlier tap would otherwise pile up beside the new ones.
        _chestContentsContainer->DestroyChildren();
        // Calling an empty std::function throws, so without a builder the container stays empty.
        if (_rewardIconPrefab) {
            for (const RewardData& content : tapped->Contents()) _rewardIconPrefab(*_chestContentsContainer, content);
        }
        return;
    }
    ShowMessage(MessageFor(claimed, locked, isPremiumTap, premium));
}

void InfoBubbleUI::Show() {
    _canvasGroup->alpha = 1;
    _canvasGroup->interactable = true;
    _canvasGroup->blocksInput = true;
}

void InfoBubbleUI::Hide() {
    _canvasGroup->alpha = 0;
    _canvasGroup->interactable = false;
    _canvasGroup->blocksInput = false;
}

void InfoBubbleUI::ShowMessage(const std::string& message) {
    _messageText->node.SetActive(true);
    _messageText->SetText(message);
}

}  // namespace vintral
