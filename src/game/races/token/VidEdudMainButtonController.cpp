/*
 * Runs the token race's home button: a coroutine keeps the countdown and the race state current,
 * and a token flight shows the wins queued since the last landing. Wins gather in static counters
 * through EnqueueLandingTokenAnim; a landing step takes them with StartPendingAnimIfAny, and
 * PlayLandingTokenAnim chooses how they fly. A flight opens the landing gate first and finishes by
 * marking the tokens collected and clearing the in-flight flag. The landing steps and the next
 * flight depend on that order.
 */
#include "game/races/token/VidEdudMainButtonController.h"

#include "engine/core/Saturating.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Tweens.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/effects/TokenFlight.h"
#include "game/races/token/VidEdudLandingSteps.h"
#include "game/races/token/VidEdudLook.h"
#include "game/races/token/VidEdudPopup.h"
#include "game/races/token/VidEdudRunView.h"
#include "game/races/weekly/WeeklyRaceMainButtonImpl.h"

namespace vintral {

// Emits the base template's members for this manager here, where the header with their definitions
// is included. A program may hold only one such explicit instantiation.
template class WeeklyRaceMainButton<VidEdudManager>;

namespace {

constexpr float TokenSize = 100;
/// The most tokens of one flight, and of each half of a doubled one.
constexpr int MaxFlyingTokens = 20;
constexpr float DoubleTokenSize = 120;
/// The double-reward token appears this much further out than the tokens, and its show lasts this long.
constexpr float DoubleTokenOffsetX = 200;
constexpr float DoubleTokenUpScale = 1.2f;
constexpr float DoubleTokenUpSeconds = 0.25f;
constexpr float DoubleTokenDownSeconds = 0.15f;
constexpr float DoubleTokenJumpPower = 80;
constexpr float DoubleTokenJumpSeconds = 0.4f;
// The sum of the up, down and jump times: 0.25 + 0.15 + 0.4. The second batch is timed by it, so
// it has to change along with them.
constexpr float DoubleTokenSeconds = 0.8f;
constexpr float FallbackUpScale = 1.4f;
constexpr float FallbackJumpScale = 1.24f;
constexpr float FallbackFadeSeconds = 0.01f;
constexpr int PunchVibrato = 1;
constexpr float PunchElasticity = 0.5f;

void PlaySoftHaptic() {
    HapticManager::Instance()->PlaySoft();
}

}  // namespace

Ref<VidEdudMainButtonController> VidEdudMainButtonController::Build(Node& parent, Ref<VidEdudPopup> popup,
                                                                    Ref<VidEdudRunView> runView) {
    const WeeklyRaceLook look = VidEdudLook();
    const kit::Widget face = BuildFace(parent, "vidEdudButton", look.picture, "Start!", look.color);
    return AssembleOn<VidEdudMainButtonController>(face, [&](VidEdudMainButtonController& self, Node&) {
        self.vidEdudPopup = popup;
        self.vidEdudRunView = runView;
        self.Lay(face);
        self.doubleRewardTagRoot = kit::Tag(face, "x2", kit::Accent, {108, 64}).At(ui::BottomRight, {-4, 70}).Hidden();
        // The tokens fly in the face's own space, from its right, since the button stands at the screen's left edge.
        self.tokenSpawnOffsetX = -240;
        // The flows use the icon's local position as the landing point of nodes inside the
        // "tokens" box. That works only while both share one origin, which is why the box sits at
        // 0, 0 of the face.
        self.tokenJumpTarget = face["icon"];
        // Not blocking, so that flying tokens do not take the taps meant for the button.
        const kit::Widget tokens = kit::Box(face, {}, "tokens").At(0, 0).Blocking(false);
        self.tokenContainer = tokens;
        const kit::Widget token = kit::Icon(tokens, look.picture, TokenSize).Named("token").Hidden();
        token->Add<ui::CanvasGroup>();
        self.tokenTemplate = token;
        const kit::Widget doubled = kit::Icon(tokens, look.picture, DoubleTokenSize).Named("doubleToken").Hidden();
        kit::Tag(doubled, "x2", kit::Accent, {96, 56}).At(ui::Bottom, {0, -10});
        self.doubleRewardTokenRoot = doubled;
        const Sprite sparkle = kit::Picture("sparkle").sprite;
        self.tokenParticleImage =
            &kit::Box(tokens, {}, "tokenBurst")->Add<ui::Particles>(ui::ParticleStyle::Burst(sparkle));
        self.doubleRewardParticle =
            &kit::Box(tokens, {}, "doubleBurst")->Add<ui::Particles>(ui::ParticleStyle::Burst(sparkle, 16));
    });
}

void VidEdudMainButtonController::OnCreate() {
    MainMenuOpening.Join("VidEdudMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("VidEdudMainButtonController.Close", *this, [this] { Close(); });
    // The landing steps find the button, the popup and the run view only through this context, so
    // it has to be filled before their eligibility is asked.
    LandingContextParts.Join("VidEdudManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.VidEdudMainButtonController = *this;
        context.VidEdudPopup = vidEdudPopup;
        context.VidEdudRunView = vidEdudRunView;
    });
    // A factory is joined rather than a step, so each call yields a fresh step owned by its
    // caller.
    LandingStepOrder.Join("VidEdudLandingAnimStep", *this, [] { return std::make_unique<VidEdudLandingAnimStep>(); });
    LandingStepOrder.Join("VidEdudTokenCollectWaitStep", *this,
                          [] { return std::make_unique<VidEdudTokenCollectWaitStep>(); });
    LandingStepOrder.Join("VidEdudRewardLandingStep", *this,
                          [] { return std::make_unique<VidEdudRewardLandingStep>(); });
    LandingStepOrder.Join("VidEdudForcePopupShowStep", *this,
                          [] { return std::make_unique<VidEdudForcePopupShowStep>(); });
}

void VidEdudMainButtonController::OnStart() {
    WeeklyRaceMainButton::OnStart();
    RegisterDoubleRewardHandlers();
}

void VidEdudMainButtonController::OnDestroy() {
    WeeklyRaceMainButton::OnDestroy();
    // The base has cleaned up by now; only the double-reward subscriptions depend on OnStart
    // having run.
    if (!_doubleRewardHandlersRegistered) return;
    // These events are static and outlive the button, so a subscription left behind would point at
    // a destroyed object.
    DoubleRewardManager::OnStarted.Unsubscribe(this);
    DoubleRewardManager::OnTick.Unsubscribe(this);
    DoubleRewardManager::OnEnded.Unsubscribe(this);
}

void VidEdudMainButtonController::OnCloseComplete() {
    WeeklyRaceMainButton::OnCloseComplete();
    // From here on StartPendingAnimIfAny refuses, and queued tokens stay queued until the button
    // is shown again.
    _isUIActive = false;
}

void VidEdudMainButtonController::RegisterDoubleRewardHandlers() {
    // The exchange sets the flag and returns its old value, so a repeated call subscribes nothing
    // twice.
    if (std::exchange(_doubleRewardHandlersRegistered, true)) return;
    DoubleRewardManager::OnStarted.Subscribe(this, &VidEdudMainButtonController::OnDoubleRewardUpdated);
    DoubleRewardManager::OnTick.Subscribe(this, &VidEdudMainButtonController::OnDoubleRewardUpdated);
    DoubleRewardManager::OnEnded.Subscribe(this, &VidEdudMainButtonController::OnDoubleRewardEnded);
}

void VidEdudMainButtonController::RefreshDoubleRewardTag() {
    const Ref<DoubleRewardManager> doubleReward = DoubleRewardManager::Instance();
    // Without a manager the remaining time counts as zero, which hides the tag.
    RefreshDoubleRewardTag(doubleReward ? doubleReward->Remaining() : TimeSpan());
}

void VidEdudMainButtonController::RefreshDoubleRewardTag(TimeSpan remaining) {
    if (doubleRewardTagRoot) doubleRewardTagRoot->SetActive(remaining > TimeSpan());
}

bool VidEdudMainButtonController::TryGetCountdown(TimeSpan& remaining) const {
    // The checks run left to right, so the output is left untouched when there is no manager or no
    // active run.
    return _manager && _manager->HasActiveRun() && _manager->TryGetStageRemaining(remaining);
}

void VidEdudMainButtonController::PassTimeText(const std::string& timeText) {
    if (vidEdudRunView && vidEdudRunView->IsOpen()) vidEdudRunView->SetUpperTimeText(timeText);
}

bool VidEdudMainButtonController::IsRunViewOpen() const {
    return vidEdudRunView && vidEdudRunView->IsOpen();
}

void VidEdudMainButtonController::CloseRunView() {
    if (vidEdudRunView && vidEdudRunView->IsOpen()) vidEdudRunView->Close();
}

void VidEdudMainButtonController::OpenRunView() {
    if (vidEdudRunView) vidEdudRunView->Open(false);
}

void VidEdudMainButtonController::OpenPopup() {
    if (vidEdudPopup) vidEdudPopup->Open();
}

void VidEdudMainButtonController::RefreshOpenPopup() {
    if (vidEdudPopup && vidEdudPopup->IsOpen()) vidEdudPopup->RefreshUI();
}

// Each pass picks one text for the current state and then waits. Any new branch must reach a wait
// too, or the endless loop would never give control back.
Routine VidEdudMainButtonController::TimerLoop() {
    for (;;) {
        TakeTurnedWindow();
        TimeSpan remaining;
        if (!_manager || _manager->CurrentState() != CycleState::Active) {
            SetTimerText({});
        } else if (!_manager->HasActiveRun()) {
            SetTimerText("Start!");
            // Without a running stage nothing else would notice that the week's window has gone.
            if (_manager->TryGetActiveRemaining(remaining)) {
                // The window is open, so the handling is armed again for the next time it goes.
                _windowGoneHandled = false;
            } else {
                HandleWindowGone();
            }
        } else if (!_manager->TryGetStageRemaining(remaining)) {
            SetTimerText("Start!");
        } else if (remaining <= TimeSpan()) {
            SetTimerText("Finished!");
            // The order matters: the finished stage is settled first, then the state is refreshed,
            // and only then is it read for the visibility. Read earlier, it could still be the
            // state from before the finish.
            _manager->ForceCheckStageCompletionNow();
            _manager->RefreshStateNow();
            UpdateVisibilityByState(_manager->CurrentState());
        } else {
            SetTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
            // A running countdown sets its own waiting time from what remains, and the continue
            // skips the fixed wait at the end of the loop.
            co_await Seconds(WaitFor(remaining));
            continue;
        }
        co_await Seconds(WAIT_1);
    }
}

// Queues a win without needing a button, since the counters are static. Doubled wins are kept at
// their base count and doubled only in flight: wins of 3 plain and 2 doubled leave 3 and 2 here
// and can show 3 + 4 tokens. Counts below 1 are ignored.
void VidEdudMainButtonController::EnqueueLandingTokenAnim(int baseTokenCount, bool isDoubleActive) {
    if (baseTokenCount < 1) return;
    int& pending = *(isDoubleActive ? _pendingBaseTokenCountDouble : _pendingBaseTokenCount);
    // Saturating, because a wrapped sum would turn negative and the queue would then count as
    // empty.
    pending = engine::SaturatingAdd(pending, baseTokenCount);
    HasPendingLandingTokenAnim = engine::SaturatingAdd(*_pendingBaseTokenCount, *_pendingBaseTokenCountDouble) > 0;
}

bool VidEdudMainButtonController::StartPendingAnimIfAny(float startDelaySeconds) {
    // Both refusals come before the counters are touched, so the queue survives for a later call.
    if (_pendingAnimInFlight || !_isUIActive) return false;
    if (!*HasPendingLandingTokenAnim) return false;
    const int base = *_pendingBaseTokenCount;
    const int doubled = *_pendingBaseTokenCountDouble;
    // The queue is emptied before the flight begins, so wins that arrive while it runs wait for
    // the next one instead of being lost or shown twice.
    _pendingBaseTokenCount = 0;
    _pendingBaseTokenCountDouble = 0;
    HasPendingLandingTokenAnim = false;
    if (engine::SaturatingAdd(base, doubled) <= 0) return false;
    _animBaseTokenCount = base;
    _animBaseTokenCountDouble = doubled;
    BeginLandingTracking(true);
    // Set before the delay rather than when tokens appear, so a second call during the delay is
    // refused.
    _pendingAnimInFlight = true;
    tween::DelayedCall(this, startDelaySeconds, [this] { PlayLandingTokenAnim(); });
    return true;
}

void VidEdudMainButtonController::PlayLandingTokenAnim() {
    // The gate opens before any choice is made, so the landing goes on even when there is no
    // target to fly to. Each way out from here must also mark the tokens collected and clear the
    // in-flight flag, or the collect step would keep waiting and later flights would be refused.
    FireLandingGateOnce();
    if (!tokenJumpTarget) {
        MarkTokenCollected();
        _pendingAnimInFlight = false;
        return;
    }
    if (tokenContainer && tokenTemplate) return PlayMultiTokenFlow();
    PlaySingleTokenFallback();
}

void VidEdudMainButtonController::PlayMultiTokenFlow() {
    // However many tokens were won, no more than a handful fly: the rest would only crowd the screen, or worse.
    int plain = std::clamp(_animBaseTokenCount, 0, MaxFlyingTokens);
    // Plain and doubled counts are limited separately, so with both at 20 a running period shows
    // 20 plain tokens and then 20 + 20 doubled ones.
    int doubled = std::clamp(_animBaseTokenCountDouble, 0, MaxFlyingTokens);
    // Once the period is over, its wins fly as what they earned at base.
    const Ref<DoubleRewardManager> doubleReward = DoubleRewardManager::Instance();
    // The period is judged when the tokens fly, not when they were won. With 15 plain and 10
    // doubled after its end, min(25, 20) gives 20 plain tokens and no doubled flow.
    if (!doubleReward || doubleReward->Remaining() <= TimeSpan()) {
        plain = std::min(plain + doubled, MaxFlyingTokens);
        doubled = 0;
    }
    const Action finish = [this] { FinishFlow(); };
    if (plain > 0) {
        // With both kinds queued, the doubled flow starts when the last plain token has landed and
        // carries the finish itself, so the finishing effects play once, at the very end.
        const Action then = doubled < 1 ? finish : [this, doubled, finish] {
            AnimateTokensDoubleFlow(doubled, tokenJumpTarget, {}, finish);
        };
        return AnimateTokensSimple(plain, tokenJumpTarget, {}, then);
    }
    if (doubled > 0) return AnimateTokensDoubleFlow(doubled, tokenJumpTarget, {}, finish);
    // Reached only when both counts are zero: nothing flies, but the collect step must still be
    // released.
    MarkTokenCollected();
    _pendingAnimInFlight = false;
}

void VidEdudMainButtonController::FinishFlow() {
    // Checked again, because this runs after the flight and the target may have gone meanwhile.
    if (tokenJumpTarget) {
        tween::PunchScale(*tokenJumpTarget, Vec3(tokenPunchScaleAmount), tokenPunchDuration, PunchVibrato,
                          PunchElasticity);
        PlayParticles(tokenParticleImage, tokenJumpTarget->LocalPosition());
    }
    PlaySoftHaptic();
    AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
    MarkTokenCollected();
    _pendingAnimInFlight = false;
}

// All tokens share one jump and differ only in their start, so the last one by index also lands
// last. With an interval of 0.1 the third token starts 0.2 after the first. The count must not
// exceed the flow's tokens, which JumpAllAt sees to.
void VidEdudMainButtonController::JumpTokens(float at, size_t count, Vec3 to, Action onFirst, Action onAll) {
    const tokenflight::Jump jump = TokenJump();
    for (size_t k = 0; k < count; ++k) {
        const bool isFirst = k == 0;
        const bool isLast = k + 1 == count;
        tokenflight::JumpToken(*this, at + static_cast<float>(k) * tokenJumpInterval, _flowTokens[k], to, jump, [=] {
            // With a single token both callbacks run on the same landing, the first one before the
            // last.
            if (isFirst && onFirst) onFirst();
            if (isLast && onAll) onAll();
        });
    }
}

bool VidEdudMainButtonController::BeginFlow(int count, const Ref<Node>& target, const Action& onFirst,
                                            const Action& onAll) {
    if (count > 0 && target) {
        // The doubled flow can follow a plain one, so old entries must go, or they would jump
        // again and shift its centroid.
        _flowTokens.clear();
        return true;
    }
    if (onFirst) onFirst();
    if (onAll) onAll();
    return false;
}

void VidEdudMainButtonController::JumpAllAt(float at, int most, Vec3 to, Action onFirst, Action onAll) {
    tween::DelayedCall(this, at, [this, most, to, onFirst, onAll] {
        // The token count is read when the delay has passed, not when the jump is scheduled, and
        // the smaller number wins, so no index runs past the list. The delay is already spent,
        // hence the start at 0.
        JumpTokens(0, std::min(static_cast<size_t>(most), _flowTokens.size()), to, onFirst, onAll);
    });
}

void VidEdudMainButtonController::AnimateTokensSimple(int tokenCount, Ref<Node> target, Action onFirstJumpComplete,
                                                      Action onAllJumpsComplete) {
    if (!BeginFlow(tokenCount, target, onFirstJumpComplete, onAllJumpsComplete)) return;
    const Vec3 to = target->LocalPosition();
    // The offset is subtracted, so the -240 set in Build puts the spawn centre 240 to the right of
    // the target. The time returned is when the batch has grown, and the jumps wait for it.
    const float grown = SpawnBatch(*this, tokenCount, 0, to - Vec3{tokenSpawnOffsetX, 0, 0});
    JumpAllAt(grown, tokenCount, to, onFirstJumpComplete, onAllJumpsComplete);
}

// Shows the doubling in three stages: a first batch appears, the "x2" token jumps into it, and a
// second batch of the same size joins before all jump together. The whole timeline is laid out at
// once: if the first batch is done at 0.5, the "x2" show fills 0.5 to 1.3 and the second batch
// starts at 1.3. A base count of 10 sends up to 20 tokens to the target.
void VidEdudMainButtonController::AnimateTokensDoubleFlow(int baseTokenCount, Ref<Node> target,
                                                          Action onFirstJumpComplete, Action onAllJumpsComplete) {
    if (!BeginFlow(baseTokenCount, target, onFirstJumpComplete, onAllJumpsComplete)) return;
    const Vec3 to = target->LocalPosition();
    const Vec3 centre = to - Vec3{tokenSpawnOffsetX, 0, 0};
    const float firstBatchDone = SpawnBatch(*this, baseTokenCount, 0, centre);
    tween::DelayedCall(this, firstBatchDone, [this, centre] {
        // Only the show is skipped without this token; the second batch and the jumps are
        // scheduled outside this callback and keep their times.
        if (!doubleRewardTokenRoot) return;
        Vec3 centroid = centre;
        if (!_flowTokens.empty()) {
            centroid = {};
            // Averages the tokens' positions to find where the "x2" token should land: x values of
            // 200 and 280 give 240. A token that has gone counts as the spawn centre, and the
            // check for an empty list keeps the division from a zero count.
            for (const Ref<Node>& token : _flowTokens) centroid += token ? token->LocalPosition() : centre;
            centroid /= static_cast<float>(_flowTokens.size());
        }
        Node& doubled = *doubleRewardTokenRoot;
        doubled.SetActive(true);
        doubled.SetAsLastSibling();
        // Starts at nothing, so that the first tween makes it grow into view.
        doubled.SetLocalScale(0);
        doubled.SetLocalPosition(centre - Vec3{DoubleTokenOffsetX, 0, 0});
        tween::Sequence(this)
            .Append(tween::Scale(doubled, DoubleTokenUpScale, DoubleTokenUpSeconds).Eased(Ease::OutBack).OnStart([] {
                PlaySoftHaptic();
                AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
            }))
            .Append(tween::Scale(doubled, 1, DoubleTokenDownSeconds).Eased(Ease::InOutSine))
            .Append(tween::LocalJump(doubled, centroid, DoubleTokenJumpPower, 1, DoubleTokenJumpSeconds)
                        .Eased(Ease::OutCubic))
            .OnComplete([this, centroid] {
                PlaySoftHaptic();
                AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
                if (doubleRewardTokenRoot) doubleRewardTokenRoot->SetActive(false);
                PlayParticles(doubleRewardParticle, centroid);
            });
    });
    // Scheduled now rather than from the show's completion, so it relies on DoubleTokenSeconds
    // matching the show's real length.
    const float secondBatchDone = SpawnBatch(*this, baseTokenCount, firstBatchDone + DoubleTokenSeconds, centre);
    JumpAllAt(secondBatchDone, 2 * baseTokenCount, to, onFirstJumpComplete, onAllJumpsComplete);
}

// Flies one token, whatever the number won, when the container or the template is not set. It uses
// the jump target unchecked, which PlayLandingTokenAnim has already tested.
void VidEdudMainButtonController::PlaySingleTokenFallback() {
    // With nothing to fly the flight counts as landed at once, so the landing does not wait for
    // it.
    if (!tokenImage || !tokenCanvas) {
        MarkTokenCollected();
        _pendingAnimInFlight = false;
        return;
    }
    if (tokenParticleImage) tokenParticleImage->node.SetActive(false);
    Node& token = *tokenImage;
    token.SetActive(true);
    // The sequence below ends by fading the token to 0, so its alpha has to be restored before
    // each flight.
    tokenCanvas->alpha = 1;
    token.SetLocalScale(0);
    PlaySoftHaptic();
    AudioManager::Instance()->PlaySound(SoundName::TokenAppear);
    const Vec3 to = tokenJumpTarget->LocalPosition();
    // The token grows to 1.4, settles at 1, rests, then jumps while growing to 1.24 and fades out.
    // With the header's values it settles in 0.05 seconds and rests for 0.2.
    tween::Sequence(this)
        .Append(tween::Scale(token, FallbackUpScale, tokenScaleDuration).Eased(Ease::OutCubic))
        .Append(tween::Scale(token, 1, tokenScaleDownDuration).Eased(Ease::Linear))
        .AppendInterval(tokenJumpDelay)
        .Append(tween::LocalJump(token, to, tokenJumpPower, 1, tokenJumpDuration).Eased(Ease::OutCubic))
        .Join(tween::Scale(token, FallbackJumpScale, tokenJumpDuration).Eased(Ease::OutBack))
        .Append(tween::Fade(tokenCanvas, 0, FallbackFadeSeconds))
        .OnComplete([this, to] {
            PlayParticles(tokenParticleImage, to);
            if (tokenImage) tokenImage->SetActive(false);
            if (tokenJumpTarget) {
                tween::PunchScale(*tokenJumpTarget, Vec3(tokenPunchScaleAmount), tokenPunchDuration, PunchVibrato,
                                  PunchElasticity);
            }
            PlaySoftHaptic();
            AudioManager::Instance()->PlaySound(SoundName::TokenCollect);
            // Called only when the whole sequence is over, so the collect step holds through the
            // rest, the jump and the fade.
            MarkTokenCollected();
            _pendingAnimInFlight = false;
        });
}

}  // namespace vintral
