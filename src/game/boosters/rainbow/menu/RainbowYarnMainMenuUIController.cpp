/*
 * Shows the wins as a ring and a fraction, and plays the change held in PendingAnimationForUI.
 * InitUI draws the count from before that change; the landing reaches this object through its
 * context, and StartPendingAnimIfAny sets off the rise or the drain. A rise that reaches the
 * threshold ends in Activate, which schedules the reward screen and the idle wiggle unless the
 * screen has been suppressed. The in-flight and expected flags tell the landing what it may still
 * have to wait for, so they are updated before the matching events are raised.
 */
#include "game/boosters/rainbow/menu/RainbowYarnMainMenuUIController.h"

#include "engine/ui/Particles.h"
#include "game/boosters/rainbow/RainbowYarnManager.h"
#include "game/boosters/rainbow/menu/RainbowYarnPopup.h"
#include "game/boosters/rainbow/menu/RainbowYarnRewardUI.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/landing/steps/RainbowYarnSteps.h"
#include "game/menus/home/PlayButton.h"

namespace vintral::RainbowYarnSystem {
namespace {

constexpr float EmptyFill = 0.13f;
constexpr float FillRange = 0.74f;
constexpr float RiseSeconds = 0.5f;
constexpr float DrainSeconds = 1.5f;

std::string Fraction(int count, int threshold) {
    return fmt::format("{}/{}", count, threshold);
}

}  // namespace

// The used part of the ring runs from 0.13 to 0.87. With 2 wins of 5 the result is 0.13 + 0.74 *
// 0.4 = 0.426. A threshold below 1 gives the empty ring, which also avoids dividing by zero, and
// counts outside 0 to the threshold are clamped.
float RainbowYarnMainMenuUIController::GetFillAmount(int value, int threshold) {
    if (threshold < 1) return EmptyFill;
    return EmptyFill + FillRange * std::clamp(static_cast<float>(value) / static_cast<float>(threshold), 0.0f, 1.0f);
}

int RainbowYarnMainMenuUIController::StartOrder() const {
    return RainbowYarnManager::StartsAt + 1;
}

void RainbowYarnMainMenuUIController::OnCreate() {
    MainMenuOpening.Join("RainbowYarnMainMenuUIController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("RainbowYarnMainMenuUIController.Close", *this, [this] { Close(); });
    LandingStepOrder.Join("RainbowYarnLandingAnimStep", *this,
                          [] { return std::make_unique<RainbowYarnLandingAnimStep>(); });
    LandingStepOrder.Join("RainbowYarnStarCollectWaitStep", *this,
                          [] { return std::make_unique<RainbowYarnStarCollectWaitStep>(); });
    LandingStepOrder.Join("RainbowYarnRewardUIStep", *this, [] { return std::make_unique<RainbowYarnRewardUIStep>(); });
    LandingStepOrder.Join("RainbowYarnTutorialPopupStep", *this,
                          [] { return std::make_unique<RainbowYarnTutorialPopupStep>(); });
    LandingContextParts.Join("RainbowYarnMainMenuUIController", *this,
                             [this](MainMenuLandingContext& context, MainMenu&) { context.RainbowYarn = this; });
}

void RainbowYarnMainMenuUIController::OnStart() {
    PlayButton::OnPlayInitiated.Subscribe(this, &RainbowYarnMainMenuUIController::SuppressRewardUI);
    rainbowYarnRewardUI->OnClosed.Subscribe(this, &RainbowYarnMainMenuUIController::OnRewardUIClosed);
    InitUI();
}

void RainbowYarnMainMenuUIController::InitUI() {
    const Ref<RainbowYarnManager> yarn = RainbowYarnManager::Instance();
    _isUIActive = yarn && yarn->ShouldShowSystem();
    SetEnabled(_isUIActive);
    if (!_isUIActive) return;

    const auto& owed = *RainbowYarnManager::PendingAnimationForUI;
    // An owed change starts from its old step, so the meter doesn't give away the new count before
    // the animation plays.
    const int count = owed ? owed->fromStep : *RainbowYarnManager::TotalWinCount;
    ShowCount(count, yarn->Threshold());
    // With a change owed, the caption stays a fraction even at the threshold, since the animation
    // decides what comes next.
    if (owed || count < yarn->Threshold()) return;
    ShowActive();
    CallAfter(0.5f, &RainbowYarnMainMenuUIController::StartIdleLoop);
}

void RainbowYarnMainMenuUIController::Open() {
    MainMenuColumnButtonBase::Open();
    if (_isUIActive && !*RainbowYarnManager::HasSeenPopup) {
        RainbowYarnManager::SchedulePopupForNextLanding(RainbowYarnManager::ForcePopupReason::TutorialUnlock);
    }
}

void RainbowYarnMainMenuUIController::OnCloseComplete() {
    MainMenuColumnButtonBase::OnCloseComplete();
    _idleLoop.Stop();
    SetEnabled(false);
}

void RainbowYarnMainMenuUIController::OnSelfButtonClicked() {
    if (!rainbowYarnPopup->IsOpen()) rainbowYarnPopup->Open();
}

void RainbowYarnMainMenuUIController::ShowCount(int count, int threshold) {
    circularFill->fillAmount = GetFillAmount(count, threshold);
    progressText->SetText(Fraction(count, threshold));
    UpdateLabelSprite(false);
}

void RainbowYarnMainMenuUIController::ShowActive() {
    progressText->SetText("Active");
    UpdateLabelSprite(true);
}

void RainbowYarnMainMenuUIController::UpdateLabelSprite(bool isActive) {
    activeLabel->SetActive(isActive);
    inactiveLabel->SetActive(!isActive);
}

// The landing's animations.

bool RainbowYarnMainMenuUIController::HasLandingAnimToPlay() const {
    return _isUIActive && RainbowYarnManager::PendingAnimationForUI->has_value();
}

bool RainbowYarnMainMenuUIController::HasRewardUIInFlight() const {
    return _rewardUIExpected || rainbowYarnRewardUI->node.IsActive();
}

bool RainbowYarnMainMenuUIController::StartPendingAnimIfAny(float startDelaySeconds) {
    // One start at a time: a second call is refused until PlayPendingAnimation has run, and when
    // nothing is owed the star flags stay as they were.
    if (_pendingAnimInFlight || !HasLandingAnimToPlay()) return false;
    _landingStarExpected = !RainbowYarnManager::PendingAnimationForUI->value().reset;
    _landingStarCollected = false;
    _pendingAnimInFlight = true;
    CallAfter(startDelaySeconds, &RainbowYarnMainMenuUIController::PlayPendingAnimation);
    return true;
}

void RainbowYarnMainMenuUIController::PlayPendingAnimation() {
    _pendingAnimInFlight = false;
    // Taking the change out of the store means it is played once; it may also be gone by now, as
    // this call was delayed.
    if (const auto owed = std::exchange(*RainbowYarnManager::PendingAnimationForUI, std::nullopt)) {
        const int threshold = RainbowYarnManager::Instance()->Threshold();
        // Going from 2 to 3 with a threshold of 3 counts; a reset never does. This is set before
        // the gate event, so listeners already see the reward screen as due.
        _rewardUIExpected = !owed->reset && owed->toStep >= threshold;
        if (owed->reset) {
            PlayResetAnimation(owed->fromStep, threshold);
        } else {
            PlayIncrementAnimation(owed->fromStep, owed->toStep, threshold);
        }
    }
    // Raised even when nothing was left to play, so the landing isn't kept waiting.
    OnLandingGateReached.Raise();
}

void RainbowYarnMainMenuUIController::PlayIncrementAnimation(int from, int to, int threshold) {
    constexpr float JumpAt = 0.43f;
    ShowCount(from, threshold);
    Node& star = starCanvas->node;
    star.SetLocalScale(0).SetActive(true);
    starCanvas->alpha = 1;
    HapticManager::Instance()->PlaySoft();
    AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
    // The star grows and settles by 0.23 seconds, waits until 0.43, then jumps for 0.35 and is
    // collected at about 0.79, before the progress starts at 0.93. The target is the ball's local
    // position, so star and ball need the same parent for the star to land on it.
    tween::Sequence(this)
        .Append(tween::Scale(star, 1.4f, 0.18f).Eased(Ease::OutCubic))
        .Append(tween::Scale(star, 1, 0.05f).Eased(Ease::Linear))
        .Insert(JumpAt, tween::LocalJump(star, jumpTarget->LocalPosition(), 120, 1, 0.35f).Eased(Ease::OutCubic))
        .Insert(JumpAt, tween::Scale(star, 1.24f, 0.3f).Eased(Ease::OutBack))
        .Append(tween::Fade(starCanvas, 0, 0.01f))
        .OnComplete([this] { CollectStar(); });
    CallAfter(JumpAt + 0.5f, [=, this] { AnimateProgress(from, to, threshold, RiseSeconds); });
}

void RainbowYarnMainMenuUIController::CollectStar() {
    particleImage->Play();
    starCanvas->node.SetActive(false);
    tween::PunchScale(jumpTarget, Vec3(0.4f), 0.4f, 1, 0.5f);
    HapticManager::Instance()->PlaySoft();
    AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
    _landingStarCollected = true;
    OnLandingStarCollected.Raise();
}

void RainbowYarnMainMenuUIController::PlayResetAnimation(int from, int threshold) {
    // A loss for leaving the app is booked after the meter has been shown as active.
    _idleLoop.Stop();
    ShowCount(from, threshold);
    AnimateProgress(from, 0, threshold, DrainSeconds);
}

void RainbowYarnMainMenuUIController::AnimateProgress(int from, int to, int threshold, float duration) {
    // Finishes a punch still running on the caption, so the next one starts from its proper scale
    // and not a swollen one.
    tween::Complete(progressText);
    tween::PunchScale(progressText, Vec3(0.5f), 0.35f, 1, 0);
    tween::Fill(circularFill, GetFillAmount(to, threshold), duration).Eased(Ease::InOutSine);
    const auto count = [this, threshold](int value) { progressText->SetText(Fraction(value, threshold)); };
    tween::Int(this, from, to, duration, count).Eased(Ease::InOutSine).OnComplete([=, this] {
        if (to >= threshold) Activate();
    });
}

void RainbowYarnMainMenuUIController::Activate() {
    ShowActive();
    // The flag is used up by one activation: the caption still turns active, but no reward screen
    // opens and no wiggle starts from here.
    if (std::exchange(_suppressNextRewardUI, false)) {
        _rewardUIExpected = false;
        return;
    }
    _scheduledRewardOpenTween = tween::DelayedCall(this, 0.2f, [this] {
        rainbowYarnRewardUI->Show(circularFill->node, *jumpTarget, "Rainbow Yarn is now active!");
    });
    CallAfter(0.6f, &RainbowYarnMainMenuUIController::StartIdleLoop);
}

void RainbowYarnMainMenuUIController::SuppressRewardUI() {
    // Covers both moments: the flag stops an Activate still to come, and killing the tween stops a
    // screen already scheduled within its 0.2 seconds.
    _suppressNextRewardUI = true;
    _rewardUIExpected = false;
    _scheduledRewardOpenTween.Kill();
}

void RainbowYarnMainMenuUIController::StartIdleLoop() {
    // Both InitUI and Activate ask for the loop after a delay, by which time it may be running
    // already or the meter may be switched off.
    if (!_idleLoop && node.IsActive()) _idleLoop = StartRoutine(Wiggle());
}

Routine RainbowYarnMainMenuUIController::Wiggle() {
    // Captured by copy in the callback below, as the routine's frame, and this lambda with it, may
    // be gone when the tween completes.
    const auto pose = [this](float degrees, float scale, float y) {
        return tween::Sequence(this)
            .Append(tween::LocalRotate(jumpTarget, {0, 0, degrees}, 0.5f).Eased(Ease::InOutSine))
            .Join(tween::Scale(jumpTarget, scale, 0.5f).Eased(Ease::Linear))
            .Join(tween::AnchoredY(jumpTarget, y, 0.5f).Eased(Ease::InOutSine));
    };
    for (;;) {
        // Outside the routine, so that stopping that never leaves the ball in the air.
        pose(-9, 1.2f, 26).AppendInterval(0.5f).OnComplete([pose] { pose(0, 1, 0); });
        // Lean, hold and return take 0.5 seconds each, so the ball rests for 3.5 seconds between
        // wiggles.
        co_await Seconds(5);
    }
}

}  // namespace vintral::RainbowYarnSystem
