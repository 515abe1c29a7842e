/*
 * Drives the streak's shelf on the home screen: it slides in and out with the menu, shows the
 * count, and plays the star that adds the last win. InitUI runs once the manager is ready and
 * holds that win back while a star is pending. The landing then calls StartPendingStarAnimIfAny,
 * and control passes through PlayStarAnimation, FlyStar and ApplyStar by way of delays and tween
 * callbacks. Two events report progress: the gate, soon after the star appears, and the rewards,
 * once the bar shows the full count. A streak that was lost is shown at its old count and run
 * back.
 */
#include "game/events/streak/ConsecutiveWinMainMenuUIController.h"

#include "engine/render/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Particles.h"
#include "game/events/streak/ConsecutiveWinLandingSteps.h"
#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/events/streak/ConsecutiveWinPopup.h"
#include "game/events/streak/ProgressBarStage.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/difficulty/Difficulty.h"

namespace vintral {
namespace {

constexpr auto StarSpawnState = "StarSpawnAnimation";
constexpr float OpenSeconds = 1;
constexpr float CloseSeconds = 0.5f;
// Counted from the star's appearance, so the landing moves on while the star is still swelling.
constexpr float GateDelay = 0.1f;
constexpr float FillRiseSeconds = 0.5f;
constexpr float ShelfBumpScale = 1.075f;
constexpr float ShelfBumpSeconds = 0.1f;
/// A lost streak runs back at once when it was a single win, else after the home screen has come in.
constexpr float BackwardsDelay = 1;

}  // namespace

void ConsecutiveWinMainMenuUIController::OnCreate() {
    MainMenuOpening.Join("ConsecutiveWinMainMenuUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("ConsecutiveWinMainMenuUIController.Close", *this, [this] { Close(); });
    // Puts the shelf into the landing's context, where the three steps joined below look for it.
    LandingContextParts.Join("ConsecutiveWinManager", *this,
                             [this](MainMenuLandingContext& context, MainMenu&) { context.ConsecutiveWin = this; });
    LandingStepOrder.Join("ConsecutiveWinLandingAnimStep", *this,
                          [] { return std::make_unique<ConsecutiveWinLandingAnimStep>(); });
    LandingStepOrder.Join("ConsecutiveWinStarCollectWaitStep", *this,
                          [] { return std::make_unique<ConsecutiveWinStarCollectWaitStep>(); });
    LandingStepOrder.Join("ConsecutiveWinFirstUnlockPopupStep", *this,
                          [] { return std::make_unique<ConsecutiveWinFirstUnlockPopupStep>(); });
}

void ConsecutiveWinMainMenuUIController::OnStart() {
    const Ref<ConsecutiveWinManager> streak = ConsecutiveWinManager::Instance();
    // A manager that is ready may not raise its event again, so it is checked before subscribing.
    if (streak && streak->IsInitialized()) return InitUI();
    ConsecutiveWinManager::OnManagerInitialized.Subscribe(this, &ConsecutiveWinMainMenuUIController::InitUI);
}

void ConsecutiveWinMainMenuUIController::OnDestroy() {
    ConsecutiveWinManager::OnManagerInitialized.Unsubscribe(this);
    // The tweens work on these nodes, so they end with the controller. The checks cover a
    // controller whose fields were not filled.
    if (starImage) tween::Kill(*starImage);
    if (rectTransform) tween::Kill(*rectTransform);
    if (bar.progressBarFill) tween::Kill(bar.progressBarFill->node);
}

void ConsecutiveWinMainMenuUIController::InitUI() {
    ConsecutiveWinManager::OnManagerInitialized.Unsubscribe(this);
    // Set even when the streak turns out not to be shown, so the choice made on the first call
    // stands for this shelf's lifetime.
    if (std::exchange(_hasManager, true)) return;
    const Ref<ConsecutiveWinManager> streak = ConsecutiveWinManager::Instance();
    _isUIActive = streak && streak->ShouldShowSystem();
    rectTransform->SetActive(_isUIActive);
    if (!_isUIActive) return;
    // The tiers and the maximum used below come from this call, so it precedes any counting.
    bar.Configure(*streak);
    // Taken before the first bump, as the size that each bump returns to.
    _shelfOrginalScale = rectTransform->LocalScale();
    _starImageCanvasGroup->alpha = 0;
    _starImageAnimator->SetEnabled(false);

    const int count = ConsecutiveWinManager::ConsecutiveWinCount();
    // Read and cleared in one go, so the skip holds for a single setup even if the count turns out
    // to be 0.
    const bool skipDecrement = std::exchange(*ConsecutiveWinManager::SkipDecrementOnFirstInitUI, false);
    // The menu's opening may have come before the streak was known, when Open could only note it.
    // The slide is made up for here.
    if (_isHomeOpen) Open();
    if (count == 0) return ShowLostCount(*ConsecutiveWinManager::LastWinCountBeforeReset);
    int shown = count;
    // The star that the landing flies in adds the last win.
    if (!skipDecrement && *ConsecutiveWinManager::PendingStarAnimation) {
        // With a maximum of 5, a count of 3 shows 2 until the star lands. A first arrival at 5
        // shows 4, but once the maximum has been reached before, 5 stays full because no star will
        // fly.
        const int max = bar.MaxWins();
        if (count < max)
            shown = count - 1;
        else
            shown = ConsecutiveWinManager::HasReachedMaxConsecutiveWinsOnce() ? max : max - 1;
    }
    ShowCount(shown);
}

void ConsecutiveWinMainMenuUIController::ShowCount(int count) {
    bar.SetFill(count);
    HighlightRewardsFor(count);
    bar.SetStages(count);
}

void ConsecutiveWinMainMenuUIController::ShowLostCount(int lost) {
    bar.SetFill(lost);
    bar.ShowIcons(lost);
    bar.SetStages(lost);
    StartRoutine(RunBackwards(lost));
}

Routine ConsecutiveWinMainMenuUIController::RunBackwards(int lost) {
    // NextStep still puts the run back after the setup that called this, even where there is no
    // delay to wait for.
    if (lost == 1) {
        co_await NextStep();
    } else {
        co_await Seconds(BackwardsDelay);
    }
    bar.RunBackwards(this, lost);
}

void ConsecutiveWinMainMenuUIController::HighlightRewardsFor(int wins) {
    const int t1 = bar.FirstTier();
    const int t2 = bar.SecondTier();
    const int t3 = bar.ThirdTier();
    // With tiers at 1, 3 and 5 and 4 wins, the first reward is reached but surpassed and looks
    // locked, the second is in force, and the third is not reached.
    HighlightReward(bar.reward1, wins >= t1, wins == t1, wins > 0 && wins < t2);
    HighlightReward(bar.reward3, wins >= t2, wins == t2, wins >= t2 && wins < t3);
    HighlightReward(bar.reward5, wins >= t3, wins == t3, wins == t3);
}

// Only the tier in force looks unlocked: the streak gives that tier's needles alone.
void ConsecutiveWinMainMenuUIController::HighlightReward(RewardIconData& icon, bool unlocked, bool lastUnlocked,
                                                         bool bigCondition) {
    // Records that the tier was reached, which stays true for a surpassed tier even though its
    // icon looks locked. A tier in force but reached by an earlier win enters neither branch
    // below, so its icon is left as it is.
    icon.isCurrentlyUnlocked = unlocked;
    if (!unlocked) return icon.ShowFor(false);
    const Ref<Animator> animator = icon.IconAnimator();
    if (lastUnlocked) {
        icon.ShowFor(true);
        if (animator) {
            animator->SetEnabled(true);
            animator->Play(icon.unlockAnimationName);
        }
    } else if (!bigCondition) {
        // The animator stops first, so a greeting still playing does not go on moving an icon that
        // now looks locked.
        if (animator) animator->SetEnabled(false);
        icon.ShowFor(false);
    }
}

void ConsecutiveWinMainMenuUIController::Open() {
    // The home screen may open before the streak has been asked whether it shows.
    _isHomeOpen = true;
    if (!_isUIActive) return;
    rectTransform->SetActive(true);
    const float y = IsHardDifficulty(CurrentDifficulty()) ? hardYValue : normalYValue;
    // A closing slide still under way would pull the shelf down and switch it off at its end, so
    // it is ended before the new one starts.
    _slide.Kill();
    _slide = tween::AnchoredY(*rectTransform, y, OpenSeconds).Eased(Ease::InOutBack);
}

void ConsecutiveWinMainMenuUIController::Close() {
    _isHomeOpen = false;
    if (!_isUIActive) return;
    _slide.Kill();
    _slide = tween::AnchoredY(*rectTransform, closedYValue, CloseSeconds)
                 .Eased(Ease::InOutSine)
                 .OnComplete([shelf = rectTransform] {
                     // The callback holds the node itself and checks it, and so does not depend on
                     // the controller.
                     if (shelf) shelf->SetActive(false);
                 });
}

void ConsecutiveWinMainMenuUIController::OnProgressBarClicked() {
    consecutiveWinPopup->Open();
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
}

void ConsecutiveWinMainMenuUIController::ShowFirstUnlockPopupFromLanding() {
    consecutiveWinPopup->PrepareFirstUnlockSequence([self = Ref<ConsecutiveWinMainMenuUIController>(this)] {
        if (self) self->OnFirstUnlockSequenceFinished.Raise();
    });
    consecutiveWinPopup->Open();
}

// The landing's star.

bool ConsecutiveWinMainMenuUIController::HasLandingAnimToPlay() const {
    // Starting the star clears the pending flag, so the flight flag keeps this true until the
    // rewards are applied. The wait step relies on that.
    return _isUIActive && (*ConsecutiveWinManager::PendingStarAnimation || _pendingStarAnimInFlight);
}

bool ConsecutiveWinMainMenuUIController::StartPendingStarAnimIfAny(float startDelaySeconds) {
    if (_pendingStarAnimInFlight || !_isUIActive || !*ConsecutiveWinManager::PendingStarAnimation) return false;
    _landingGateFired = false;
    // A new number with the applied one set to -1 makes IsLandingRewardsApplied false until this
    // very sequence finishes.
    ++_landingSeqId;
    _rewardsAppliedSeqId = -1;
    _pendingStarAnimInFlight = true;
    // Used up here, even when no star can fly, so the same win is not played twice.
    ConsecutiveWinManager::PendingStarAnimation = false;
    if (CanPlayStarAnimNow()) {
        CallAfter(startDelaySeconds, &ConsecutiveWinMainMenuUIController::PlayStarAnimation);
    } else {
        // With no star to wait for, both events are raised before this returns, and the landing's
        // steps can finish at once.
        FireLandingGateOnce();
        MarkLandingRewardsApplied();
    }
    return true;
}

bool ConsecutiveWinMainMenuUIController::CanPlayStarAnimNow() const {
    const int count = ConsecutiveWinManager::ConsecutiveWinCount();
    // With a maximum of 5, the first arrival at 5 flies a star, while a win after the maximum has
    // been reached does not.
    return count >= 1 && !(count >= bar.MaxWins() && ConsecutiveWinManager::HasReachedMaxConsecutiveWinsOnce());
}

void ConsecutiveWinMainMenuUIController::FireLandingGateOnce() {
    // Lets the gate through once for each sequence; StartPendingStarAnimIfAny clears the flag for
    // the next.
    if (std::exchange(_landingGateFired, true)) return;
    OnLandingGateReached.Raise();
}

void ConsecutiveWinMainMenuUIController::MarkLandingRewardsApplied() {
    // Ignores calls before any sequence has begun and repeated calls for the same one. The state
    // is updated before the event, so listeners already see the rewards as applied.
    if (_landingSeqId < 1 || _landingSeqId == _rewardsAppliedSeqId) return;
    _rewardsAppliedSeqId = _landingSeqId;
    _pendingStarAnimInFlight = false;
    OnLandingRewardsApplied.Raise();
}

void ConsecutiveWinMainMenuUIController::PlayStarAnimation() {
    const int wins = ConsecutiveWinManager::ConsecutiveWinCount();
    // The count is read again because the start delay has passed since the first check. Both
    // events still have to be raised here, or the landing would go on waiting.
    if (wins <= 0 || (wins >= bar.MaxWins() && ConsecutiveWinManager::HasReachedMaxConsecutiveWinsOnce())) {
        FireLandingGateOnce();
        return MarkLandingRewardsApplied();
    }
    Node& star = *starImage;
    tween::Kill(star);
    star.SetActive(true);
    star.SetLocalScale(1);
    ui::RectOf(star).SetAnchored(starSpawnPosition);
    // Follows the star's placement, as the burst takes its position from the star.
    starParticle->node.SetPosition(star.Position());
    _starImageCanvasGroup->alpha = 0;
    _starImageAnimator->SetEnabled(true);
    AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
    HapticManager::Instance()->PlaySoft();
    _starImageAnimator->Play(StarSpawnState);

    CallAfter(GateDelay, &ConsecutiveWinMainMenuUIController::FireLandingGateOnce);
    // The burst comes at 0.32 seconds, when the star has settled, and the animator goes off at
    // 0.42 so that it does not work against the scaling in FlyStar. The flight begins at 0.8.
    tween::Sequence(this)
        .AppendInterval(0.32f)
        .AppendCallback([this] { starParticle->Play(); })
        .AppendInterval(0.1f)
        .AppendCallback([this] { _starImageAnimator->SetEnabled(false); })
        .AppendInterval(0.38f)
        .OnComplete([this, wins] { FlyStar(wins); });
}

void ConsecutiveWinMainMenuUIController::FlyStar(int wins) {
    Node& star = *starImage;
    // The target is the first stage whatever the count; the bar's own fill then shows how far the
    // streak has come.
    const Vec3 target = bar.stages.front()->GetStageWorldPositionInCanvas();
    // The star squashes for 0.1 seconds, stretches for 0.05 and jumps for starJumpDuration,
    // shrinking to 0.6 on the way. The shrinking lasts as long as the jump, so the star is
    // collected as it arrives.
    tween::Sequence(this)
        .Append(tween::Scale(star, {1.2f, 0.8f, 1}, 0.1f).Eased(Ease::OutQuad))
        .Append(tween::Scale(star, {0.8f, 1.2f, 1}, 0.05f).Eased(Ease::OutQuad))
        .Append(tween::Jump(star, target, starJumpPower, 1, starJumpDuration).Eased(Ease::OutQuad))
        .Join(tween::Scale(star, 0.6f, starJumpDuration).Eased(Ease::InOutSine).OnComplete([this] { CollectStar(); }))
        .OnComplete([this, wins] { ApplyStar(wins); });
}

void ConsecutiveWinMainMenuUIController::CollectStar() {
    starImage->SetActive(false);
    AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
    HapticManager::Instance()->PlaySoft();
    shelfParticle->Play();
    Node& shelf = *rectTransform;
    // Both scales derive from the stored size and not the current one, so an interrupted bump
    // cannot leave the shelf larger for good.
    tween::Sequence(this)
        .Append(tween::Scale(shelf, _shelfOrginalScale * ShelfBumpScale, ShelfBumpSeconds).Eased(Ease::OutQuad))
        .Append(tween::Scale(shelf, _shelfOrginalScale, ShelfBumpSeconds).Eased(Ease::OutQuad));
}

void ConsecutiveWinMainMenuUIController::ApplyStar(int wins) {
    // The first reward stands at the bar's left end, so its tier skips the fill's rise and goes
    // straight to the icon and the stage.
    if (wins == bar.FirstTier()) {
        HighlightReward(bar.reward1, true, true, wins < bar.SecondTier());
        bar.SetStages(wins, true);
        return MarkLandingRewardsApplied();
    }
    // Starts one win short whatever the bar showed before: for 4 wins it rises from 3 to 4 in half
    // a second. Icons, stages and the landing's event wait for the end of that rise.
    bar.SetFill(wins - 1);
    bar.TweenFill(wins, FillRiseSeconds).Eased(Ease::OutQuad).OnComplete([this, wins] {
        HighlightRewardsFor(wins);
        bar.SetStages(wins, true);
        MarkLandingRewardsApplied();
    });
}

}  // namespace vintral
