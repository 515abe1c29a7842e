/*
 * Draws one tier card of the coin rush list and plays its animations. Two flags, reached and
 * claimed, choose between three looks: counting, ready to claim, and claimed. SetState sets a look
 * outright, while ShowReached and MarkClaimedVisual move the card on to the next one during play.
 * SetInstantProgress and AnimateProgress share one tween handle and the last shown count, so
 * starting either stops a count that is still running. The lock flies, and the coin burst can fly,
 * under an overlay outside the card.
 */
#include "game/offers/coinrush/ProgressOfferTierView.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/kit/Kit.h"
#include "game/offers/coinrush/ProgressOfferCoinReward.h"

namespace vintral {
namespace {

/// Where the lock lands in the overlay: below the screen, somewhere across it.
constexpr float LockLandingY = -1450;
constexpr float LockLandingSpread = 150;

}  // namespace

void ProgressOfferTierView::OnDestroy() {
    _progressTween.Kill();
    // A lock in mid flight is a child of the overlay, so it would outlive the card's own nodes.
    _lock.Drop();
}

void ProgressOfferTierView::SetBackgroundGreen(bool isGreen) {
    backgroundImage->sprite = isGreen ? tierGreenBackground : tierNormalBackground;
}

void ProgressOfferTierView::SetCoinAmount(int amount) {
    coinAmountText->SetText(GoodPrefabManagerSO::GroupDigits(amount));
}

void ProgressOfferTierView::BindProgressText(int target) {
    progressText->SetText(fmt::format("Win {} level", target));
}

void ProgressOfferTierView::SetLockVisible(bool isVisible) {
    lockImage->SetActive(isVisible);
}

// Claimed implies reached: (false, true) still gives the green card, with the tick and without the
// claim text. With updateInteractable false the button keeps the state it had, and the caller sets
// it through SetInteractable.
void ProgressOfferTierView::SetState(bool reached, bool claimed, bool updateInteractable) {
    _isClaimed = claimed;
    _isReached = reached || claimed;
    SetBackgroundGreen(_isReached);
    progressBarGroup->SetActive(!_isReached);
    claimText->SetActive(_isReached && !claimed);
    tickImage->SetActive(claimed);
    MoveProgressTextTo(claimed ? yClaimed : _isReached ? yReached : yNormal);
    ApplyProgressTextMat(_isReached);
    if (updateInteractable) clickButton->interactable = _isReached && !claimed;
}

void ProgressOfferTierView::ShowProgress(int shown, int target) {
    _currentShown = shown;
    progressBarText->SetText(fmt::format("{}/{}", shown, target));
    // The cast keeps this from being an integer division: 3 of 4 fills 0.75. With a target of 0
    // the bar keeps its last value.
    if (target > 0) progressBarFillImage->SetValue(std::clamp(static_cast<float>(shown) / target, 0.0f, 1.0f));
}

void ProgressOfferTierView::SetInstantProgress(int current, int target) {
    _progressTween.Kill();
    // A negative target becomes 0, which also keeps the upper bound of the clamp below from
    // falling under its lower one.
    _target = std::max(target, 0);
    ShowProgress(std::clamp(current, 0, _target), _target);
}

void ProgressOfferTierView::SetOnClick(Action action) {
    // Cleared first, so that a card bound again runs one action and not each one it was ever
    // given.
    clickButton->onClick.Clear();
    clickButton->onClick.Subscribe(this, std::move(action));
}

// The button's interactable flag is left alone, so a card that reaches its target while counting
// takes clicks only once the caller allows it.
void ProgressOfferTierView::ShowReached() {
    _isReached = true;
    SetBackgroundGreen(true);
    if (const auto burst = node.GetInChildren<ui::Particles>()) burst->Play();
    AudioManager::Instance()->PlaySound(SoundName::Combo);
    progressBarGroup->SetActive(false);
    claimText->SetActive(true);
    MoveProgressTextTo(yReached);
    ApplyProgressTextMat(true);
}

// When there is nothing to count, onReached runs before this returns and the tween is empty;
// otherwise it waits for the count to complete. A target below 1 counts as reached.
Tween ProgressOfferTierView::AnimateProgress(int from, int to, int target, std::function<void(bool)> onReached,
                                             float durationPerStep) {
    _progressTween.Kill();
    if (target < 1) {
        ShowProgress(0, 0);
        if (onReached) onReached(true);
        return {};
    }
    _target = target;
    from = std::clamp(from, 0, target);
    to = std::clamp(to, 0, target);
    ShowProgress(from, target);
    if (from >= to) {
        if (onReached) onReached(from >= target);
        return {};
    }
    // The time grows more slowly than the steps: 10 wins take 10^0.35, about 2.24 times
    // durationPerStep, and not 10 times.
    const float seconds = std::pow(static_cast<float>(std::max(1, to - from)), ProgressTweenExponent) * durationPerStep;
    _progressTween = tween::Float(this, static_cast<float>(from), static_cast<float>(to), seconds,
                                  [this, target](float value) {
                                      const int shown = std::clamp(static_cast<int>(std::floor(value)), 0, target);
                                      // Read before ShowProgress overwrites _currentShown. It is
                                      // true only on the step that crosses the target, so the
                                      // burst and its sound play once.
                                      const bool justReached = shown >= target && _currentShown < target;
                                      ShowProgress(shown, target);
                                      // Replaces the stepped fill that ShowProgress has just set
                                      // with a smooth one: at 2.7 of 4 the text says 2/4 while the
                                      // bar goes from 0.5 to 0.675.
                                      progressBarFillImage->SetValue(std::clamp(value / target, 0.0f, 1.0f));
                                      if (justReached) ShowReached();
                                  })
                         .Eased(Ease::Linear)
                         .OnComplete([this, onReached, target] {
                             if (onReached) onReached(_currentShown >= target);
                         });
    return _progressTween;
}

void ProgressOfferTierView::MoveProgressTextTo(float y) {
    progressTextRT->SetAnchoredY(y);
}

void ProgressOfferTierView::ApplyProgressTextMat(bool useReached) {
    // Ink reads on paper; on green felt the words are white, outlined in the felt's hue.
    if (useReached) {
        kit::Outline(*progressText, progressTextColorReached);
    } else {
        kit::Plain(*progressText, progressTextColorNormal);
    }
}

// Expects a card that already shows as reached, since the progress bar's group is not hidden here.
void ProgressOfferTierView::MarkClaimedVisual() {
    _isClaimed = true;
    _isReached = true;
    claimText->SetActive(false);
    tickImage->SetActive(true);
    MoveProgressTextTo(yClaimed);
    ApplyProgressTextMat(true);
    SetBackgroundGreen(true);
    clickButton->interactable = false;
    tickImage->SetLocalScale(0.6f);
    tween::Scale(tickImage, 1, 0.2f).Eased(Ease::OutBack, 1.6f);
}

Tween ProgressOfferTierView::PlayCoinRewardBurst(int amount) {
    // An empty sequence, so that the caller can still chain on the result.
    if (!rewardOverlayRoot && !rewardFxAnchor) return tween::Sequence(this);
    Node& burst = ProgressOfferCoinReward::Build(*(rewardOverlayRoot ? rewardOverlayRoot : rewardFxAnchor))->node;
    if (rewardOverlayRoot) {
        // Above the list, which would clip it, from where the card's anchor is on the screen.
        const Vec3 from = rewardFxAnchor ? ui::RectOf(*rewardFxAnchor).WorldCenter() : node.Position();
        burst.SetPosition(from);
    }
    burst.Get<ProgressOfferCoinReward>()->SetAmount(amount);
    const Ref<ui::CanvasGroup> group = kit::Widget(burst);
    group->alpha = 0;
    // The kill callback outlives this call and the overlay may have destroyed the burst by then,
    // so it holds a Ref that it can test.
    const Ref<Node> burstRef = burst;
    AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
    // The pop takes 0.1 + 0.085 = 0.185 s, and the fade is inserted 0.05 s into the rise. With a
    // flight of 0.45 s it runs from 0.235 s to 0.64 s, as the rise ends at 0.635 s. A change to
    // the pop's times must be carried into the inserted start.
    return tween::Sequence(this)
        .Append(tween::Fade(group, 1, 0.1f))
        .Join(tween::Scale(burst, rewardPopScale, 0.1f).Eased(Ease::OutBack))
        .Append(tween::Scale(burst, 1, 0.085f))
        .Append(tween::LocalMove(burst, Axis::Y, rewardRiseY, rewardFlightDuration).Relative().Eased(Ease::OutQuad))
        .Insert(0.185f + 0.05f, tween::Fade(group, 0, 0.9f * rewardFlightDuration).Eased(Ease::InQuad))
        .OnKill([burstRef] {
            // Tied to the kill, so that a sequence stopped early also takes its burst off the
            // screen.
            if (burstRef) burstRef->Destroy();
        });
}

void ProgressOfferTierView::PlayFrontUnlockSequence(const Ref<Node>& overlayRoot) {
    const Vec3 landing{Random::Shared().Range(-LockLandingSpread, LockLandingSpread), LockLandingY, 0};
    // The jump's power is not set here and stays at Flight's default of 1100.
    _lock.Play(*this, lockImage, overlayRoot,
               {.delay = unlockDelay,
                .jumpDuration = lockJumpDuration,
                .jumps = lockJumpNumJumps,
                .revsPerSecond = lockSpinRevsPerSec},
               landing, unlockedSprite);
}

void ProgressOfferTierView::SetInteractable(bool isInteractable) {
    clickButton->interactable = isInteractable;
}

}  // namespace vintral
