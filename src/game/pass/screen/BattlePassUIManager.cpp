/*
 * Runs one pass's screen: it fills the header, ladder, bank and footer from the pass, plays the
 * reveal of newly reached tiers and collects what is claimed during a visit. Setup is the way in
 * and may run many times on one screen. It either starts the reveal, which ends in
 * OnRevealComplete, or puts the ladder straight into its final state. The scroll list is shared by
 * the reveal and the first claim's mask, and both switch it off, so each hands it back with the
 * other in mind. Closing turns the collected rewards into a reward screen.
 */
#include "game/pass/screen/BattlePassUIManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/animation/BattlePassAnimator.h"
#include "game/pass/popups/BattlePassInfoPanel.h"
#include "game/pass/popups/TutorialUnmaskedGraphic.h"
#include "game/pass/rewards/BattlePassRewardService.h"
#include "game/pass/screen/BackgroundListBuilder.h"
#include "game/pass/screen/BattlePassUITier.h"
#include "game/pass/screen/BonusBankUI.h"
#include "game/pass/screen/PassThemeArt.h"
#include "game/pass/screen/ProgressHeader.h"
#include "game/pass/screen/PurchaseButtonController.h"
#include "game/pass/screen/TierBackground.h"
#include "game/pass/screen/TierListBuilder.h"
#include "game/pass/screen/TierPanelController.h"
#include "game/pass/scroll/ScrollHandler.h"
#include "game/pass/scroll/ScrollItemVisibilityManager.h"

namespace vintral {
namespace {

constexpr float InfoPanelDelay = 0.5f;
/// The pass counts unlimited lives in minutes, the reward screen in seconds.
constexpr int SecondsPerMinute = 60;

// Gives the index of the first tier not reached, or the number of tiers when there is none. With
// five tiers and the first three reached, it gives 3.
int FirstLockedIndex(const BattlePass& pass) {
    const auto first =
        std::ranges::find_if(pass.Tiers, [&](const BattlePassTier& tier) { return !pass.IsReached(tier); });
    return int(first - pass.Tiers.begin());
}

}  // namespace

// Defined here because a unique_ptr needs the full type of what it deletes, and the controllers'
// types are known in this file.
BattlePassUIManager::~BattlePassUIManager() = default;

// The controller works on parts that Build puts in these fields, and Setup and Refresh both use
// it, so this has to come before either.
void BattlePassUIManager::OnCreate() {
    _tierController = std::make_unique<TierPanelController>(backgroundListBuilder, tierListBuilder, scrollHandler,
                                                            animator, scrollRect);
}

void BattlePassUIManager::OnEnable() {
    BattlePassManager::OnPassInitialized.Subscribe(this, &BattlePassUIManager::RefreshIfThisPass);
    BattlePassManager::OnPremiumPurchased.Subscribe(this, &BattlePassUIManager::PremiumPurchased);
    BattlePassManager::OnPassExpiredRuntime.Subscribe(this, &BattlePassUIManager::PassExpiredOnRuntime);
    BattlePassRewardService::OnRewardClaimed.Subscribe(this, &BattlePassUIManager::OnRewardClaimed);
    // The tally and the expiry mark cover one visit, so they are reset when the screen is switched
    // on, not when it closes. OnClosePressed depends on that.
    _sessionRewards.clear();
    _expiredDuringSession = false;
}

void BattlePassUIManager::OnDisable() {
    BattlePassManager::OnPassInitialized.Unsubscribe(this, &BattlePassUIManager::RefreshIfThisPass);
    BattlePassManager::OnPremiumPurchased.Unsubscribe(this, &BattlePassUIManager::PremiumPurchased);
    BattlePassManager::OnPassExpiredRuntime.Unsubscribe(this, &BattlePassUIManager::PassExpiredOnRuntime);
    BattlePassRewardService::OnRewardClaimed.Unsubscribe(this, &BattlePassUIManager::OnRewardClaimed);
}

// Empty until Setup has found a pass. The factory compares this id to find the screen to reuse.
std::string BattlePassUIManager::PassId() const {
    return _bp ? _bp->PassId() : std::string();
}

bool BattlePassUIManager::IncludesLabel() const {
    return tierListBuilder && tierListBuilder->labelRowPrefab != nullptr;
}

void BattlePassUIManager::Setup(const std::string& passId) {
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    _bp = manager ? manager->GetPass(passId) : nullptr;
    if (!_bp) return;
    // A local owner keeps the pass alive to the end of Setup, even if a call below changes _bp.
    const std::shared_ptr<BattlePass> pass = _bp;
    node.SetActive(true);
    ApplyTheme(*pass);

    const int firstLocked = FirstLockedIndex(*pass);
    const int tierCount = int(pass->Tiers.size());
    // A finished ladder counts one step past its tiers. Of five tiers, four reached give 4 and
    // five reached give 6, so completing the pass always exceeds a count saved before it.
    const int newUnlocked = firstLocked == tierCount ? tierCount + 1 : firstLocked;
    const int prevUnlocked = pass->LastSeenUnlockedTier;

    // Setup runs again on the same buttons, so old handlers are dropped first; otherwise one press
    // would close the screen and show the rewards twice.
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(this, &BattlePassUIManager::OnClosePressed);
    infoButton->onClick.Clear();
    infoButton->onClick.Subscribe(this, [this] {
        if (infoPanel && _bp) infoPanel->Setup(_bp, {});
    });
    progressHeader->Initialize(pass);
    purchaseController->Initialize(pass);

    const bool includeLabel = IncludesLabel();
    // The reveal counts rows from the first tier, past the captions.
    scrollHandler->childOffset = includeLabel ? 1 : 0;
    const bool premium = pass->IsPremiumPurchased();
    // The layers are rebuilt for new tiers, on first use, or when premium was bought since the
    // last build. The optional is read safely only because isInitialized is tested before it and
    // the two are set together.
    if (prevUnlocked < newUnlocked || !isInitialized || (!*wasPremiumActiveOnPreviousOpen && premium)) {
        _tierController->BuildLayers(pass, includeLabel, this);
        isInitialized = true;
        wasPremiumActiveOnPreviousOpen = premium;
    }
    // Made anew on each Setup, after BuildLayers, since a rebuild may have changed the rows in the
    // container it looks through.
    _bankController = std::make_unique<BonusBankController>(tierListBuilder->foregroundContainer);
    _bankController->Initialize(pass);

    if (prevUnlocked < newUnlocked) {
        // Neither scrolling nor tapping may disturb the reveal. OnRevealComplete undoes both
        // locks.
        scrollRect->SetEnabled(false);
        scrollRect->content->node.GetOrAdd<ui::CanvasGroup>().interactable = false;
        StartRoutine(_tierController->PlayReveal(prevUnlocked, newUnlocked, [this] { OnRevealComplete(); }));
        // Saved as the reveal starts, not when it ends, so leaving halfway does not play it again
        // on the next visit.
        pass->LastSeenUnlockedTier = newUnlocked;
        manager->SavePass(*pass);
    } else {
        // With nothing new to reveal, the end state is set at once. The content gets its height
        // before SnapToTier, which scrolls within it.
        FillUnlockedBackgrounds();
        _tierController->ResizeContent();
        _tierController->PositionBackgroundSeparator(newUnlocked, tierCount, includeLabel);
        _tierController->ShowTierSeparator(!pass->IsComplete());
        _tierController->SnapToTier(newUnlocked, includeLabel);
        _bankController->Initialize(pass);
        _bankController->Refresh();
    }

    if (!PlayerData::BattlePassInfoPanelForceShown.Get()) {
        // Stored before the panel appears, so the forced showing is not repeated on a later Setup.
        PlayerData::BattlePassInfoPanelForceShown.Set(true);
        StartRoutine(ForceShowInfoPanel());
    }
    if (scrollItemVisibilityManager) scrollItemVisibilityManager->UpdateVisibility();
}

void BattlePassUIManager::OnRevealComplete() {
    // The first claim's mask keeps the list still until the claim.
    scrollRect->SetEnabled(!firstClaimTutorialMask || !firstClaimTutorialMask->node.ActiveSelf());
    // Taps come back even while the mask holds the list still, because the first reward must be
    // claimable under it.
    if (const Ref<ui::CanvasGroup> group = scrollRect->content->node.Get<ui::CanvasGroup>()) group->interactable = true;
    FillUnlockedBackgrounds();
}

Routine BattlePassUIManager::ForceShowInfoPanel() {
    co_await RealSeconds(InfoPanelDelay);
    // The pass is tested again after the delay. The panel's callback leads on to the first claim's
    // mask, which the info button's empty callback does not.
    if (infoPanel && _bp) infoPanel->Setup(_bp, [this] { ShowFirstClaimMask(); });
}

void BattlePassUIManager::ShowFirstClaimMask() {
    if (!firstClaimTutorialMask || tierListBuilder->uiTierList.empty() || !_bp || _bp->Tiers.empty()) return;
    // The mask lets only the first reward through, and the first claim takes it away. A first visit that comes after
    // that reward was taken, or once later stages are reached (the reveal scrolls the first row out of view), would
    // leave the player under the mask with no way out.
    const BattlePassTier& firstTier = _bp->Tiers.front();
    // The free reward must be unlocked, present and not yet taken.
    const bool firstClaimable =
        firstTier.IsUnlockedFree && firstTier.FreeReward && !_bp->IsClaimed(firstTier.FreeReward.get());
    // The size test lets a pass with a single tier through without reading a second one.
    if (!firstClaimable || (_bp->Tiers.size() > 1 && _bp->IsReached(_bp->Tiers[1]))) return;
    const Ref<BattlePassUITier> first = tierListBuilder->uiTierList.front();
    if (!first || !first->freeTrack.TutorialFrame) return;
    firstClaimTutorialMask->Show();
    firstClaimTutorialMask->SetPosition(*first->freeTrack.TutorialFrame);
    firstClaimTutorialMask->SetSize(*first->freeTrack.TutorialFrame);
    // A drag begun in the hole would scroll the reward out from under it, and leave nothing to tap.
    scrollRect->StopMovement();
    scrollRect->SetEnabled(false);
}

// Rebuilds the ladder, header and bank from the pass's current state, with no reveal and no jump
// to a tier. The bank controller follows BuildLayers for the same reason as in Setup.
void BattlePassUIManager::Refresh() {
    if (!_bp) return;
    const bool includeLabel = IncludesLabel();
    _tierController->BuildLayers(_bp, includeLabel, this);
    _tierController->ShowTierSeparator(!_bp->IsComplete());
    progressHeader->UpdateHeader();
    _bankController = std::make_unique<BonusBankController>(tierListBuilder->foregroundContainer);
    _bankController->Initialize(_bp);
    _bankController->Refresh();
    const int reached =
        int(std::ranges::count_if(_bp->Tiers, [this](const BattlePassTier& tier) { return _bp->IsReached(tier); }));
    _tierController->PositionBackgroundSeparator(reached, int(_bp->Tiers.size()), includeLabel);
}

void BattlePassUIManager::ApplyTheme(const BattlePass& bp) {
    const BattlePassThemeData* theme = PassThemeVisuals(&bp);
    // Without a theme the pictures stay as they are.
    if (!theme) return;
    ApplyThemeArt(headerArtwork, theme->headerArtwork);
    ApplyThemeArt(headerBg, theme->headerBg);
    ApplyThemeArt(headerFg, theme->headerFg);
    ApplyThemeArt(tierTokenImage, theme->tokenImage);
    ApplyThemeArt(tierProgressBg, theme->progressBarBg);
    ApplyThemeArt(tierProgressFill, theme->progressBarFill);
    ApplyThemeArt(bonusTokenImage, theme->tokenImage);
    ApplyThemeArt(bonusProgressBg, theme->progressBarBg);
    ApplyThemeArt(bonusProgressFill, theme->progressBarFill);
    ApplyThemeArt(tierCountBackground, theme->tierNumberBg);
    ApplyThemeArt(activateBtnImage, theme->activateBtnImage);
    ApplyThemeArt(activeBtnImage, theme->activeBtnImage);
    ApplyThemeArt(infoPanelProgressSliderImage, theme->progressSliderImage);
}

// Sets each tier row's reached band to full or empty, with no animation. Inactive rows are
// included, so they are right when they come back into view.
void BattlePassUIManager::FillUnlockedBackgrounds() {
    if (!_bp || !backgroundListBuilder || !backgroundListBuilder->backgroundContainer) return;
    for (const Ref<TierBackground>& row :
         backgroundListBuilder->backgroundContainer->GetAllInChildren<TierBackground>(Inactive::Include)) {
        // An index outside the pass's tiers has no tier to ask about, so such a row is left alone.
        if (row->TierIndex < 0 || row->TierIndex >= int(_bp->Tiers.size())) continue;
        if (row->unlockedBackgroundMaskImage) {
            row->unlockedBackgroundMaskImage->fillAmount =
                _bp->IsReached(_bp->Tiers[size_t(row->TierIndex)]) ? 1.0f : 0.0f;
        }
    }
}

void BattlePassUIManager::ResizeContent() {
    // A height of 0 means not yet measured. Once a height is stored, later calls do nothing.
    if (_contentHeight != 0 || !scrollRect || !scrollRect->content) return;
    _tierController->ResizeContent();
    _contentHeight = scrollRect->content->Size().y;
}

void BattlePassUIManager::RefreshIfThisPass(const std::shared_ptr<BattlePass>& pass) {
    if (pass) Setup(pass->PassId());
}

void BattlePassUIManager::PremiumPurchased(const std::shared_ptr<BattlePass>&) {
    purchaseController->SetPurchasedVisuals();
    Refresh();
    if (scrollItemVisibilityManager) scrollItemVisibilityManager->UpdateVisibility();
}

void BattlePassUIManager::PassExpiredOnRuntime(const std::shared_ptr<BattlePass>& pass) {
    // Compares the pass object itself, not its id, so another pass's expiry leaves this screen
    // open.
    if (!pass || pass != _bp) return;
    _expiredDuringSession = true;
    // The screen serves the next pass too, whose list the mask would keep still until a claim that it no longer asks.
    HideFirstClaimMask();
    node.SetActive(false);
}

void BattlePassUIManager::HideFirstClaimMask() {
    // Returning early matters: a claim without the mask must not switch on a list that something
    // else is holding still.
    if (!firstClaimTutorialMask || !firstClaimTutorialMask->node.ActiveSelf()) return;
    firstClaimTutorialMask->Hide();
    scrollRect->SetEnabled(true);
}

void BattlePassUIManager::OnRewardClaimed(const std::string&, const Ref<Node>&, const RewardData& reward, float) {
    HideFirstClaimMask();
    AccumulateReward(reward);
}

// Adds a reward to the visit's tally. A chest is opened into its contents, which may be chests
// themselves, and is not counted on top of them.
void BattlePassUIManager::AccumulateReward(const RewardData& reward) {
    if (reward.isChest || reward.rewardType == RewardType::Chest) {
        for (const RewardData& item : reward.Contents()) AccumulateReward(item);
        if (reward.chestContents && !reward.chestContents->empty()) return;
    }
    const std::optional<GoodType> good = BattlePassRewardService::ToGoodType(reward.rewardType);
    if (!good) return;
    // For this good, a quantity of 30 is tallied as 30 * 60 = 1800.
    const int amount = *good == GoodType::Hr ? reward.quantity * SecondsPerMinute : reward.quantity;
    // One entry is kept for each good, in the order first claimed: claims of 50 and then 30 of the
    // same good give a single entry of 80, with their coin equivalents added up too.
    const auto entry = std::ranges::find_if(_sessionRewards, [&](const auto& item) { return item.first == *good; });
    if (entry == _sessionRewards.end()) {
        _sessionRewards.push_back({*good, {amount, reward.coinEquivalent}});
    } else {
        entry->second.first += amount;
        entry->second.second += reward.coinEquivalent;
    }
}

std::vector<RewardModel> BattlePassUIManager::VisitRewards() const {
    std::vector<RewardModel> rewards;
    for (const auto& [good, totals] : _sessionRewards) rewards.emplace_back(good, totals.first, totals.second);
    return rewards;
}

void BattlePassUIManager::OnClosePressed() {
    // Switching the node off keeps the tally, which is cleared when the screen next opens, so the
    // rewards can still be read below.
    node.SetActive(false);
    // After an expiry, or with nothing claimed, closing shows no reward screen.
    if (_expiredDuringSession || _sessionRewards.empty()) return;
    const std::string name = _bp && !_bp->DisplayName().empty() ? _bp->DisplayName() : "Battle Pass";
    if (const Ref<RewardUIManager> rewardUi = RewardUIManager::Instance()) {
        rewardUi->Show(GridRewardRequest(name + " Rewards", "Tap to Claim", VisitRewards()));
    }
}

}  // namespace vintral
