/*
 * Shows what the card collection has to tell at the main menu: a season's end, the unlocking, a
 * new season, a finished round and unopened packs. Each IsEligible checks the managers, popups and
 * pictures that its Execute then uses without testing again. The steps that answer a pending
 * notice clear it and grant its gift before their first wait, so a step stopped halfway neither
 * repeats itself nor loses the gift. The helpers above the steps share the popup, the reward
 * screen and the guided tours.
 */
#include "game/landing/steps/CollectionSteps.h"

#include "game/collection/CollectionManager.h"
#include "game/collection/GoodTypePackMapping.h"
#include "game/collection/panel/CollectionsButtonTutorialPresenter.h"
#include "game/collection/panel/CollectionsPanel.h"
#include "game/collection/popups/CollectionSeasonPopups.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/menus/tutorial/ButtonQuestTutorialMask.h"

namespace vintral {
namespace {

using namespace CollectionSystem;
using Gift = std::optional<RewardModel>;

constexpr float InfoPanelDelaySeconds = 0.5f;
constexpr float MaskAppearTimeout = 3;
constexpr auto StartGiftText = "Here is a gift for you to get started!";

// Call it after CanShowCollection has held: the instance is not tested here.
CollectionManager& Collection() {
    return *CollectionManager::Instance();
}

/// When it is, there is an active theme too.
bool CanShowCollection() {
    // The reward manager is part of the test because ShowRewards uses it unchecked.
    const Ref<CollectionManager> manager = CollectionManager::Instance();
    return manager && manager->IsInitialized() && manager->IsUnlockedAndEnabled() && RewardUIManager::Instance();
}

// The tours use both the panel and the tab bar without a test, so steps with a tour ask for this
// first.
bool HasCollectionsTab(const MainMenuLandingContext& context) {
    return context.CollectionsPanel && BottomMenu::Instance();
}

// Adds the pack to the inventory at once and returns it merely for display. With no gain there is
// no gift, and the reward screen is skipped later.
Gift GrantGift(const std::optional<PackGain>& gain, const std::string& source) {
    if (!gain) return std::nullopt;
    Collection().AddPackToInventory(gain->packId, gain->count, source);
    return RewardModel{GoodTypePackMapping::FromPackId(gain->packId), gain->count};
}

// The popup and texts are taken by value, since a routine goes on after its caller's temporaries
// may have gone.
Routine Announce(Ref<CollectionSeasonPopup> popup, std::string name, Sprite picture, TextStyle lettering) {
    landing::Latch closed;
    popup->Show(name, picture, lettering, closed.Setter());
    co_await closed;
}

// `picture` is a pointer to a member of the theme, so one routine serves both the season's start
// and the round's completion. The gift has been granted by now: this shows it once the popup is
// closed.
Routine AnnounceStart(Ref<CollectionSeasonPopup> popup, Sprite CollectionThemeSO::*picture, Gift gift,
                      std::string giftText) {
    const CollectionThemeSO& theme = *Collection().GetActiveTheme();
    co_await Announce(popup, Collection().CollectionName(), theme.*picture, theme.textMaterial);
    if (!gift) co_return;
    const GridRewardRequest request("New Collection Started!", "Tap to Claim", giftText, {*gift});
    co_await landing::ShowRewards(request);
}

bool IsCollectionsPanelOpen() {
    return BottomMenu::Instance() && BottomMenu::Instance()->IsCollectionsPanelOpen();
}

Routine TourCollectionsTab(const MainMenuLandingContext& context) {
    const landing::BlockerLift lift(context);
    // Made before the tab is pressed, so that a close during the press or the pause is noticed.
    const landing::Latch closed(context.CollectionsPanel->OnClosed);
    BottomMenu::Instance()->CollectionsPressed();
    // Gives the panel up to half a second before its info panel opens. If the player closes it
    // after 0.2 seconds, the wait ends there and the info panel is not opened.
    co_await landing::WaitAtMost(InfoPanelDelaySeconds, [&closed] { return closed.IsSet(); });
    // A panel that did not open, or has gone without a word, would hold the menu until the landing's time-out.
    if (closed.IsSet() || !IsCollectionsPanelOpen()) co_return;
    context.CollectionsPanel->OpenInfoPanel({});
    co_await While([&closed] { return !closed.IsSet() && IsCollectionsPanelOpen(); });
}

Routine PointAtSpecialAlbum(const MainMenuLandingContext& context) {
    // Lifted for the whole tour, as the player has to tap the tab through the mask. Each early
    // return below puts the blocker back.
    landing::BlockerLift lift(context);
    const auto tab = context.CollectionsButtonTutorial;
    if (!tab) co_return;
    tab->ShowTutorialMask();
    // The mask may not have come up, in which case there is nothing to wait for.
    if (!tab->ActiveTutorialMask()) co_return;
    while (tab->ActiveTutorialMask()) {
        // What opened over the home screen meanwhile, as a race's rules at their first showing, would lie under the
        // mask with nothing left to tap: the mask gives way, and the tour, already marked seen, is not shown again.
        if (!landing::IsHomeInFront()) {
            tab->HideTutorialMask();
            co_return;
        }
        co_await NextStep();
    }
    // The tab's tap opens the panel as it takes the mask away; a mask gone any other way leaves nothing to point at.
    co_await landing::WaitAtMost(MaskAppearTimeout, IsCollectionsPanelOpen);
    if (!IsCollectionsPanelOpen()) co_return;

    const auto isAlbumMaskUp = [&context] {
        return static_cast<bool>(context.CollectionsPanel->ActiveAlbumTutorialMask());
    };
    context.CollectionsPanel->ShowLastAlbumTutorialMask();
    // Waits for the album's mask to appear before waiting for it to go; otherwise one that comes
    // up late would be taken for one already tapped. If none appears within 3 seconds, the loop
    // below ends at once.
    co_await landing::WaitAtMost(MaskAppearTimeout, isAlbumMaskUp);
    while (isAlbumMaskUp()) co_await NextStep();
    // The tour ends in the album, at the landing's end.
    if (IsCollectionsPanelOpen()) lift.LeaveLifted();
}

}  // namespace

bool CollectionEndedFlowStep::IsEligible(const MainMenuLandingContext& context) const {
    // Has to come before the theme lookup, which reads endedSeasonInfo as if it is set.
    if (!CanShowCollection() || !Collection().HasPendingSeasonEnd()) return false;
    if (!HasCollectionsTab(context) || !context.CollectionEndedPopup) return false;
    const CollectionThemeSO* theme =
        Collection().GetThemeById(Collection().PlayerDataSnapshot().endedSeasonInfo->themeId);
    return theme && theme->endedPopup;
}

Routine CollectionEndedFlowStep::Execute(MainMenuLandingContext& context) {
    // Copied before the clear, because the name and the theme's id are still needed after it.
    const EndedSeasonInfo ended = *Collection().PlayerDataSnapshot().endedSeasonInfo;
    Collection().ClearEndedSeasonInfo();
    const CollectionThemeSO& theme = *Collection().GetThemeById(ended.themeId);
    co_await Announce(context.CollectionEndedPopup, ended.collectionName, theme.endedPopup, theme.textMaterial);
}

bool CollectionUnlockFlowStep::IsEligible(const MainMenuLandingContext& context) const {
    return CanShowCollection() && !Collection().HasSeenUnlockFlow() && HasCollectionsTab(context) &&
           context.CollectionStartedPopup && Collection().GetActiveTheme()->startedPopup;
}

Routine CollectionUnlockFlowStep::Execute(MainMenuLandingContext& context) {
    Collection().MarkUnlockFlowSeen();
    // The unlocking announces the season as well. Left pending, the start would make
    // CollectionStartedFlowStep eligible and announce the same season again.
    Collection().ClearPendingSeasonStart();
    const Gift gift = GrantGift(Collection().StartPackReward(), "collection_unlock");
    // The coins' flight is waited for after the grant, so a time-out during it costs the player
    // nothing.
    co_await landing::AfterEarnedCoins(context);
    co_await AnnounceStart(context.CollectionStartedPopup, &CollectionThemeSO::startedPopup, gift, StartGiftText);
    co_await TourCollectionsTab(context);
}

// No tab or panel is asked for, since this step gives no tour.
bool CollectionStartedFlowStep::IsEligible(const MainMenuLandingContext& context) const {
    return CanShowCollection() && Collection().HasPendingSeasonStart() && context.CollectionStartedPopup &&
           Collection().GetActiveTheme()->startedPopup;
}

Routine CollectionStartedFlowStep::Execute(MainMenuLandingContext& context) {
    Collection().ClearPendingSeasonStart();
    const Gift gift = GrantGift(Collection().StartPackReward(), "collection_started");
    co_await landing::AfterEarnedCoins(context);
    co_await Seconds(landing::OpenDelay);
    co_await AnnounceStart(context.CollectionStartedPopup, &CollectionThemeSO::startedPopup, gift, StartGiftText);
}

// No seen mark is kept: the step comes back at each landing that finds packs in the inventory.
bool ForceOpenInventoryPacksStep::IsEligible(const MainMenuLandingContext& /*context*/) const {
    return CanShowCollection() && !Collection().PlayerDataSnapshot().packInventory.empty();
}

Routine ForceOpenInventoryPacksStep::Execute(MainMenuLandingContext& context) {
    co_await landing::AfterEarnedCoins(context);
    co_await Seconds(landing::OpenDelay);
    GridRewardRequest request("Your Packs", "Tap to Collect", {});
    // One reward for each entry, with its count: entries of 3 and 1 packs give two rewards on a
    // single screen. Nothing is granted here, as the packs are the player's already.
    for (const PackCountEntry& packs : Collection().PlayerDataSnapshot().packInventory) {
        request.Rewards.push_back({GoodTypePackMapping::FromPackId(packs.packId), packs.count});
    }
    co_await landing::ShowRewards(request);
}

bool CollectionRoundCompletionStep::IsEligible(const MainMenuLandingContext& context) const {
    return CanShowCollection() && Collection().HasPendingRoundCompletion() && HasCollectionsTab(context) &&
           context.CollectionRoundCompletionPopup && Collection().GetActiveTheme()->roundCompletionPopup;
}

Routine CollectionRoundCompletionStep::Execute(MainMenuLandingContext& context) {
    Collection().ClearPendingRoundCompletion();
    const Gift gift = GrantGift(Collection().RoundCompletionPackReward(), "collection_round_completion");
    co_await AnnounceStart(context.CollectionRoundCompletionPopup, &CollectionThemeSO::roundCompletionPopup, gift,
                           "Here is your first card pack to get started!");
    // Later rounds end here, with the popup and gift but no tour.
    if (Collection().HasSeenSpecialAlbumFlow()) co_return;
    // Marked before the tour starts, so a tour that is cut short is not shown again.
    Collection().MarkSpecialAlbumFlowSeen();
    co_await PointAtSpecialAlbum(context);
}

// The masks belong to the tab and the panel, so stopping the routine would leave them up. Either
// may be showing when the time runs out, so both are hidden.
void CollectionRoundCompletionStep::Cancel(MainMenuLandingContext& context) {
    if (context.CollectionsButtonTutorial) context.CollectionsButtonTutorial->HideTutorialMask();
    if (context.CollectionsPanel) context.CollectionsPanel->HideAlbumTutorialMask();
}

}  // namespace vintral
