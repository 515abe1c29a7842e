/*
 * Binds one pass to its button and keeps apart what the pass holds from what the button has shown
 * so far. Setup draws the last shown points, and PlayAnimation later flies the difference in,
 * moves the bar and only then stores and saves the new shown values. Claimed rewards and a premium
 * purchase refresh the badge directly, without touching the shown points. The double reward
 * handlers switch the x2 tag by the time remaining. The locked button's two small setters are here
 * as well.
 */
#include "game/pass/button/BattlePassButtonUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/animation/ProgressBarAnimator.h"
#include "game/pass/animation/TokenAnimator.h"
#include "game/pass/button/BattlePassLockedButtonController.h"
#include "game/pass/button/TimerUpdater.h"
#include "game/pass/rewards/BattlePassRewardService.h"
#include "game/pass/screen/PassThemeArt.h"

namespace vintral {

void BattlePassButtonUI::OnDestroy() {
    Unhook();
}

// Has to run while _pass is still the old pass, because the premium event belongs to that object.
// The flag makes repeated calls harmless.
void BattlePassButtonUI::Unhook() {
    if (!_handlersRegistered) return;
    BattlePassRewardService::OnRewardClaimed.Unsubscribe(this, &BattlePassButtonUI::HandleRewardClaimed);
    if (_pass) _pass->OnPremiumPurchased.Unsubscribe(this, &BattlePassButtonUI::HandlePremiumPurchased);
    _handlersRegistered = false;
}

// Can be called again with another pass: the old one is unhooked before it is replaced. A null
// pass leaves the button without reward or premium handlers and with its art unchanged.
void BattlePassButtonUI::Setup(const std::shared_ptr<BattlePass>& pass) {
    Unhook();
    _pass = pass;
    if (!pass) return;
    SetTheme();
    BattlePassRewardService::OnRewardClaimed.Subscribe(this, &BattlePassButtonUI::HandleRewardClaimed);
    pass->OnPremiumPurchased.Subscribe(this, &BattlePassButtonUI::HandlePremiumPurchased);
    _handlersRegistered = true;
    if (_timerUpdater) _timerUpdater->Initialize(pass->EndDate);
    // While a landing flight is due, the badge keeps the count that the button last showed.
    if (_badgeUpdater) {
        // A pass with no points at all has no flight to wait for, so its badge takes the live
        // count.
        _badgeUpdater->Refresh(pass->CurrentXP() != 0 ? pass->LastDisplayedUnclaimedRewardCount
                                                      : pass->UnclaimedRewardsCount());
    }
    const float shown = ComputeFraction(pass->LastDisplayedXpOnButton);
    // Start and end are equal and both gains are zero, so the bar stands at the old value and the
    // new points are left for PlayAnimation.
    if (_progressAnimator) _progressAnimator->Animate(shown, shown, 0, 0);
    if (doubleX2Root) doubleX2Root->SetActive(false);
    RegisterDoubleRewardHandlersIfNeeded();
    RefreshDoubleRewardTag();
}

void BattlePassButtonUI::SetTheme() {
    const BattlePassThemeData* theme = PassThemeVisuals(_pass.get());
    if (!theme) return;
    ApplyThemeArt(backgroundImage, theme->unlockedBtnBg);
    ApplyThemeArt(buttonIcon, theme->unlockedBtnIcon);
    ApplyThemeArt(btnProgressFill, theme->btnProgressFill);
    ApplyThemeArt(timerBarBg, theme->btnBarBg);
    ApplyThemeArt(labelBarBg, theme->btnBarBg);
    // A theme that names no token picture leaves the animator's sprite as it was.
    if (_tokenAnimator && !theme->tokenImage.empty()) _tokenAnimator->SetTokenSprite(Sprite::Named(theme->tokenImage));
}

// Gives the share of the way from the highest tier reached to the next. With needs of 100, 250 and
// 450, 300 points lie between 250 and 450: 50 / 200 = 0.25. Below the first tier the count starts
// at zero, so 60 points give 0.6. Past the last tier, or without a pass or tiers, the bar is full.
float BattlePassButtonUI::ComputeFraction(int xp) const {
    if (!_pass || _pass->Tiers.empty()) return 1;
    std::vector<int> needs;
    for (const BattlePassTier& tier : _pass->Tiers) needs.push_back(tier.XPRequired);
    // Tiers may come in any order; both the loop, where the last match wins, and upper_bound need
    // them ascending.
    std::ranges::sort(needs);
    int from = 0;
    for (int need : needs) {
        if (xp >= need) from = need;
    }
    // Strictly greater, so tiers with equal needs are passed over together and the division below
    // never has a zero divisor.
    const auto above = std::ranges::upper_bound(needs, from);
    const int to = above == needs.end() ? from : *above;
    return from < to ? float(xp - from) / float(to - from) : 1.0f;
}

// Counts by TierLevel, not by the number of tiers crossed. With levels 1, 2 and 3 at 100, 250 and
// 450 points, going from 90 to 300 gives 2 - 0 = 2. With no tier reached the level counts as 0.
int BattlePassButtonUI::ComputeTierGain(int lastXp, int newXp) const {
    if (!_pass || _pass->Tiers.empty()) return 0;
    const auto highest = [&](int xp) {
        int level = 0;
        bool any = false;
        for (const BattlePassTier& tier : _pass->Tiers) {
            if (xp < tier.XPRequired) continue;
            // The first tier reached sets the level whatever its value; later ones can only raise
            // it, so the order of tiers does not matter.
            level = any ? std::max(level, tier.TierLevel) : tier.TierLevel;
            any = true;
        }
        return level;
    };
    return highest(newXp) - highest(lastXp);
}

bool BattlePassButtonUI::HasXpGainToAnimate() const {
    return _pass && _pass->CurrentXP() - _pass->LastDisplayedXpOnButton > 0;
}

void BattlePassButtonUI::PlayAnimation() {
    if (!_pass || !_tokenAnimator) return;
    const int lastXp = _pass->LastDisplayedXpOnButton;
    const int currentXp = _pass->CurrentXP();
    const int xpGain = currentXp - lastXp;
    const int tierGain = ComputeTierGain(lastXp, currentXp);
    const Ref<BattlePassManager> manager = BattlePassManager::Instance();
    std::optional<BattlePassManager::PendingDoubleXpForUI> note;
    if (manager) note = manager->PeekPendingDoubleXp();
    // The doubled flight is used only if the note explains the whole gain: base 20 times 2 is 40,
    // and both the expected total and the gain must be 40. If other points came in as well, say a
    // gain of 55, the plain flight is played.
    const bool matches = note && note->applied && note->multiplier == 2 && xpGain == note->expectedTotalGain &&
                         note->baseXp * note->multiplier == xpGain;
    // An applied note that does not fit is dropped, so it cannot be matched to a later gain. One
    // not yet applied is left waiting.
    if (note && note->applied && !matches && manager) manager->ClearPendingDoubleXp();

    const std::shared_ptr<BattlePass> pass = _pass;
    // Holds the pass by shared pointer and the numbers by value, because it runs after this method
    // has returned. The stored and saved values thus go to the pass that the flight was started
    // for.
    const auto onFirstJumpComplete = [this, pass, lastXp, currentXp, xpGain, tierGain] {
        if (_progressAnimator)
            _progressAnimator->Animate(ComputeFraction(lastXp), ComputeFraction(currentXp), xpGain, tierGain);
        // The animator's duration counts per point: 0.05 seconds and a gain of 20 make a wait of 1
        // second.
        const float barSeconds = (_progressAnimator ? _progressAnimator->Duration() : 0) * float(xpGain);
        tween::DelayedCall(this, barSeconds, [this, pass] {
            // Until this point the old shown values stand, so HasXpGainToAnimate still answers
            // true while the tokens fly and the bar moves.
            pass->LastDisplayedXpOnButton = pass->CurrentXP();
            pass->LastDisplayedUnclaimedRewardCount = pass->UnclaimedRewardsCount();
            if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->SavePass(*pass);
            if (_badgeUpdater) _badgeUpdater->Refresh(pass->LastDisplayedUnclaimedRewardCount);
        }).Unscaled();
    };
    if (matches) {
        // A match implies a manager, since the note came from it. The local note is still valid
        // after this call, so its base can be read below.
        manager->ConsumePendingDoubleXp();
        _tokenAnimator->AnimateTokensDoubleFlow(note->baseXp, _tokenImageTransform, doubleX2Root, doubleParticle,
                                                onFirstJumpComplete);
    } else {
        _tokenAnimator->AnimateTokens(xpGain, _tokenImageTransform, onFirstJumpComplete);
    }
}

// Stores the count as shown and saves it, but leaves the shown points alone, so a flight that is
// due stays due.
void BattlePassButtonUI::ShowUnclaimed() {
    if (!_pass) return;
    const int count = _pass->UnclaimedRewardsCount();
    if (_badgeUpdater) _badgeUpdater->Refresh(count);
    _pass->LastDisplayedUnclaimedRewardCount = count;
    if (const Ref<BattlePassManager> manager = BattlePassManager::Instance()) manager->SavePass(*_pass);
}

void BattlePassButtonUI::HandleRewardClaimed(const std::string& passId, const Ref<Node>&, const RewardData&, float) {
    // The event is shared by all passes, so a claim for another pass is filtered out by id.
    if (_pass && passId == _pass->PassId()) ShowUnclaimed();
}

void BattlePassButtonUI::HandlePremiumPurchased(BattlePass* pass) {
    if (_pass && pass && pass->PassId() == _pass->PassId()) ShowUnclaimed();
}

void BattlePassButtonUI::RegisterDoubleRewardHandlersIfNeeded() {
    // The exchange returns the old flag, so only the first call subscribes. These events do not
    // depend on the pass, and a second Setup must not hook them twice.
    if (std::exchange(_doubleRewardHandlersRegistered, true)) return;
    DoubleRewardManager::OnStarted.Subscribe(this, &BattlePassButtonUI::OnDoubleRewardUpdated);
    DoubleRewardManager::OnTick.Subscribe(this, &BattlePassButtonUI::OnDoubleRewardUpdated);
    DoubleRewardManager::OnEnded.Subscribe(this, &BattlePassButtonUI::OnDoubleRewardEnded);
}

void BattlePassButtonUI::RefreshDoubleRewardTag() {
    const Ref<DoubleRewardManager> manager = DoubleRewardManager::Instance();
    // Without a manager the remaining time is zero, which hides the tag.
    RefreshDoubleRewardTag(manager ? manager->Remaining() : TimeSpan());
}

void BattlePassButtonUI::RefreshDoubleRewardTag(TimeSpan remaining) {
    if (doubleRewardTagRoot) doubleRewardTagRoot->SetActive(remaining.Ticks() > 0);
}

void BattlePassLockedButtonController::SetLockedText(const std::string& text) {
    if (lockedText) lockedText->SetText(text);
}

// Without a theme the button keeps the art it was built with.
void BattlePassLockedButtonController::ApplyTheme(const BattlePassThemeData* theme) {
    if (!theme) return;
    ApplyThemeArt(backgroundImage, theme->lockedBtnBg);
    ApplyThemeArt(buttonIcon, theme->lockedBtnIcon);
}

}  // namespace vintral
