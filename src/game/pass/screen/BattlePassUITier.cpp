/*
 * Fills one row of the ladder from a pass and a tier index, and turns a tap into a claim or an
 * info bubble. Setup wires the buttons for the state it finds at that moment, so a change of state
 * needs another Setup. A claim passes through the manager, the grant, the analytics and
 * OnTierChanged, then sets the row up again. The open bubble is shared by all rows, while each row
 * has its own closing timer.
 */
#include "game/pass/screen/BattlePassUITier.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/popups/InfoBubbleUI.h"
#include "game/pass/rewards/BattlePassAnalytics.h"
#include "game/pass/rewards/BattlePassRewardService.h"
#include "game/pass/screen/PassThemeArt.h"
#include "game/pass/screen/RewardIcon.h"

namespace vintral {
namespace {

constexpr float CompletedFillSeconds = 0.4f;
constexpr float BubbleSeconds = 5;

bool IsChest(const RewardData& reward) {
    return reward.isChest || reward.rewardType == RewardType::Chest;
}

}  // namespace

// Null without a pass or with an index outside its tiers. The pointer leads into the pass's own
// tier list, so look it up afresh rather than keep it.
const BattlePassTier* BattlePassUITier::Tier() const {
    if (!_pass || TierIndex < 0 || TierIndex >= int(_pass->Tiers.size())) return nullptr;
    return &_pass->Tiers[size_t(TierIndex)];
}

// Can be called again on the same row. Without a tier it returns early and the widgets keep what
// they last showed.
void BattlePassUITier::Setup(const std::shared_ptr<BattlePass>& pass, int tierIndex) {
    _pass = pass;
    TierIndex = tierIndex;
    const BattlePassTier* tier = Tier();
    if (!tier) return;
    // Named by its tier, so that a test's taps can tell the rows apart.
    node.name = fmt::format("tier{}", tier->TierLevel);
    tierNumberText->node.SetActive(tier->TierLevel != 0);
    tierNumberText->SetNumber(tier->TierLevel);
    // Comes before the sprite is chosen below, because the theme may replace both the star that
    // level 0 uses and the standard sprite.
    SetTheme();
    tierNumberBgCompleted->sprite =
        tier->TierLevel == 0 ? tierNumberCompletedStarSprite : tierNumberCompletedStandardSprite;
    // A fill still running from the reveal would overwrite the amount set next.
    _completedFill.Kill();
    tierNumberBgCompleted->fillAmount = tier->IsUnlockedFree ? 1.0f : 0.0f;
    SetupTrack(freeTrack);
    SetupTrack(premiumTrack);
}

// Needs a valid tier, which Setup has checked: the result of Tier() is dereferenced untested.
void BattlePassUITier::SetupTrack(TierTrackUI& track) {
    const BattlePassTier& tier = *Tier();
    const std::shared_ptr<RewardData>& reward = tier.Reward(track.IsPremium);
    // The row is set up repeatedly, so handlers from the earlier state must go before new ones are
    // added.
    track.TrackButton->onClick.Clear();
    track.ClaimButton->onClick.Clear();
    if (!reward) {
        track.TrackRoot->SetActive(false);
        return;
    }
    const bool unlocked = track.IsPremium ? tier.IsUnlockedPremium : tier.IsUnlockedFree;
    const bool claimed = _pass->IsClaimed(reward.get());
    const bool claimable = unlocked && !claimed;
    track.TrackRoot->SetActive(true);
    track.RewardIcon->Setup(*reward, claimable);
    track.LockIcon->SetActive(!unlocked);
    track.ClaimedIcon->SetActive(claimed);
    track.ClaimButton->node.SetActive(claimable);
    // The reward is copied: the claim's rebuild of the row must not pull it from under the handler.
    const auto claim = [this, &track, reward = *reward] { ClaimTrackReward(track, reward, _pass, TierIndex); };
    if (claimable) track.ClaimButton->onClick.Subscribe(this, claim);
    // The choice between claim and bubble is fixed here, from the claimable value captured at
    // setup, not worked out at the tap.
    track.TrackButton->onClick.Subscribe(this, [this, &track, claimable, claim] {
        if (claimable) return claim();
        OpenBubble(track);
    });
    if (track.InfoBubbleUI) track.InfoBubbleUI->Hide();
}

void BattlePassUITier::SetTheme() {
    const BattlePassThemeData* theme = PassThemeVisuals(_pass.get());
    if (!theme) return;
    ApplyThemeArt(tierNumberBg, theme->tierNumberBg);
    if (!theme->tierNumberBgCompleted.empty())
        tierNumberCompletedStarSprite = Sprite::Named(theme->tierNumberBgCompleted);
    // The standard sprite is replaced just where the row already has one; the star above has no
    // such condition.
    if (tierNumberCompletedStandardSprite && !theme->tierNumberBgCompletedEmpty.empty()) {
        tierNumberCompletedStandardSprite = Sprite::Named(theme->tierNumberBgCompletedEmpty);
    }
}

void BattlePassUITier::ClaimTrackReward(TierTrackUI& track, const RewardData& reward,
                                        const std::shared_ptr<BattlePass>& pass, int tierIndex) {
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    if (!pass || !manager || !pass->IsActive() || tierIndex < 0 || tierIndex >= int(pass->Tiers.size())) return;
    // A copy, so the analytics below report the tier's own fields as they stood before the claim.
    const BattlePassTier tier = pass->Tiers[size_t(tierIndex)];
    // The manager has to accept the claim before anything is granted. A refusal ends here, with no
    // reward, no analytics and no event.
    if (!manager->ClaimReward(pass->PassId(), tier.TierLevel, track.IsPremium)) return;
    const Ref<Node> origin = track.RewardIcon ? Ref<Node>(track.RewardIcon->node) : Ref<Node>();
    // A chest is granted as its contents, together; any other reward is granted as itself.
    if (IsChest(reward)) {
        BattlePassRewardService::GrantRewards(pass->PassId(), reward.Contents(), origin, track.IsPremium);
    } else {
        BattlePassRewardService::Grant(pass->PassId(), reward, origin, false, 0);
    }
    BattlePassAnalytics::RewardClaimed(*pass, tier, track.IsPremium);
    // Listeners run before this row is set up again, so they may still find it with its claim
    // button showing.
    OnTierChanged.Raise();
    Setup(pass, tierIndex);
}

// Adds no click handlers, so a button shown here answers taps if the last Setup found its reward
// claimable. The number's fill follows the argument alone, whether or not the tier is unlocked.
void BattlePassUITier::SetClaimButtonsVisible(bool visible) {
    const BattlePassTier* tier = Tier();
    if (!tier) return;
    const auto show = [&](TierTrackUI& track, bool unlocked) {
        const std::shared_ptr<RewardData>& reward = tier->Reward(track.IsPremium);
        const bool claimable = visible && unlocked && reward && !_pass->IsClaimed(reward.get());
        if (track.ClaimButton) track.ClaimButton->node.SetActive(claimable);
    };
    show(freeTrack, tier->IsUnlockedFree);
    show(premiumTrack, tier->IsUnlockedPremium);
    _completedFill.Kill();
    _completedFill = tween::Fill(tierNumberBgCompleted, visible ? 1.0f : 0.0f, CompletedFillSeconds)
                         .Eased(Ease::InOutSine)
                         .OwnedBy(this);
}

void BattlePassUITier::OpenBubble(TierTrackUI& track) {
    const BattlePassTier* tier = Tier();
    if (!tier || !track.InfoBubbleUI) return;
    // A bubble open on another row or track closes first; tapping the same slot again refills its
    // bubble and restarts its time.
    if (const Ref<InfoBubbleUI> open = *_openBubble; open && open != track.InfoBubbleUI) open->Hide();
    track.InfoBubbleUI->Populate(_pass, *tier, track.IsPremium);
    _openBubble = track.InfoBubbleUI;
    AutoCloseBubble(track.InfoBubbleUI, BubbleSeconds);
}

void BattlePassUITier::AutoCloseBubble(Ref<InfoBubbleUI> bubbleUI, float delay) {
    // One wait per row: a second tap after 4 seconds drops the old wait, so the bubble closes 5
    // seconds after that tap.
    _bubbleWait.Kill();
    _bubbleWait = tween::DelayedCall(this, delay, [this, bubbleUI] {
        if (bubbleUI) bubbleUI->Hide();
        // Another row may have opened its bubble meanwhile. If row A opens at 0 seconds and row B
        // at 3, A's wait ends at 5 and must leave B's bubble registered.
        if (*_openBubble == bubbleUI) _openBubble = Ref<InfoBubbleUI>();
        _bubbleWait = {};
    });
}

}  // namespace vintral
