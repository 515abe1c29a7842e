/*
 * Carries a reward screen through one showing. Begin stores the rewards and lays the screen out
 * closed, StartOpening plays it in after a short delay, OnTap plays it out, and CloseInternal
 * clears up and calls back. The animations in between come from PlayOpenSequence and
 * PlayCloseSequence.
 */
#include "game/economy/rewards/BaseRewardUI.h"

#include "engine/ui/Image.h"
#include "game/board/grid/TouchManager.h"
#include "game/economy/rewards/RewardInventoryUtil.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/menus/targets/TargetRegistryManager.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void IRewardUI::OnStart() {
    if (const auto manager = RewardUIManager::Instance()) manager->Register(this);
    if (const auto targets = TargetRegistryManager::Instance()) {
        // If the surroundings change during a showing, the targets are prepared again for the
        // rewards still held.
        targets->OnEnvironmentChanged.Subscribe(this, &IRewardUI::PrepareTargets);
    }
    node.SetActive(false);
}

void IRewardUI::Begin(const RewardRequest& request, std::vector<RewardModel> rewards, Action onComplete) {
    // A purchase asks for its screen before it grants: the targets are rolled back once the goods have arrived.
    constexpr float GrantDelay = 0.01f;

    _isOpen = true;
    _sortedRewards = std::move(rewards);
    _onComplete = std::move(onComplete);
    // Keeps touches off the board until CloseInternal releases them.
    if (const auto touch = TouchManager::Instance()) touch->SetShouldUpdateWork(false);
    if (const auto popups = PopUpManager::Instance()) popups->IncreaseActiveOpenPopUpCount();

    titleText->SetText(request.Header);
    tapText->SetText(request.TapText);
    SetupClosedVisualState();
    tween::DelayedCall(this, GrantDelay, [this] { StartOpening(); }).Unscaled();
}

void IRewardUI::SetupClosedVisualState() {
    node.GetOrAdd<ui::CanvasGroup>().blocksInput = true;
    node.SetActive(true);
    node.SetAsLastSibling();
    // Stays off until the opening has played to its end, so an early tap on it does nothing.
    fullScreenButton->interactable = false;
    blackScreen->SetAlpha(0);
    titleRoot->SetLocalScale(0);
    tapRoot->SetLocalScale(0);
    // Clears what an earlier showing may have left in the grid.
    rewardsGridContent->DestroyChildren();
}

void IRewardUI::StartOpening() {
    PrepareTargets();
    const Sequence sequence = tween::Sequence(this);
    _openSeq = sequence.OnComplete([this] { fullScreenButton->interactable = true; });
    PlayOpenSequence(sequence);
}

void IRewardUI::PrepareTargets() {
    RewardInventoryUtil::PrepareTargets(_sortedRewards);
}

void IRewardUI::OnTap() {
    if (!_isOpen) return;
    fullScreenButton->interactable = false;
    _openSeq.Kill();
    // The tap text shrinks from 0 to 0.25 s and the title from 0.15 to 0.65 s, so the two overlap
    // by 0.1 s. PlayCloseSequence receives the sequence with both already in it.
    PlayCloseSequence(tween::Sequence(this).Insert(0, PopOut(tapRoot, 0.25f)).Insert(0.15f, PopOut(titleRoot, 0.5f)));
}

void IRewardUI::CloseInternal() {
    // Emptied so that a later change of surroundings has no old rewards to prepare.
    _sortedRewards.clear();
    RewardInventoryUtil::TryRevealScheduledUnlimited();
    _isOpen = false;
    rewardsGridContent->DestroyChildren();
    overlayRoot->DestroyChildren();
    node.SetActive(false);
    if (const auto popups = PopUpManager::Instance()) {
        popups->DecreaseActiveOpenPopUpCount();
        // A waiting circle or a purchase's result that closed while this screen was open left the shared black
        // screen up for it, as for a popup under them: the last to go takes it down.
        if (popups->GetActiveOpenPopUpCount() == 0 && popups->blackScreen->node.ActiveSelf()) {
            popups->CloseBlackScreen();
        }
        popups->ReleaseBoardInput();
    }
    // Taken out before it is called: a callback that begins this screen again stores a new one,
    // which must not be wiped. It runs after the count is lowered and the node is off, and before
    // OnClosed.
    if (const Action onComplete = std::exchange(_onComplete, {})) onComplete();
    OnClosed.Raise();
}

Tween IRewardUI::FadeBackdrop(float alpha, float seconds) const {
    return tween::Fade(blackScreen, alpha, seconds).Eased(Ease::Linear);
}

// OutBack swells a little past full size before it settles at 1.
Tween IRewardUI::PopIn(Ref<Node> element) {
    return tween::Scale(element, 1, ElementPopDuration).Eased(Ease::OutBack);
}

Tween IRewardUI::PopOut(Ref<Node> element, float seconds) {
    return tween::Scale(element, 0, seconds).Eased(Ease::InBack);
}

}  // namespace vintral
