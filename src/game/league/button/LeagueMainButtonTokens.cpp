/*
 * Plays a win's tokens into the league button and the change of the streak multiplier.
 * StartPendingAnimIfAny takes the win left in the manager's static slot and, after a delay, runs
 * one of three flows: plain, first-try double or streak. Each flow opens the landing gate as it
 * begins and ends by clearing _pendingAnimInFlight and calling MarkTokenCollected, even with
 * nothing to show, because the landing waits for that. A lost streak bypasses this and replays the
 * label alone.
 */
#include <fmt/format.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/league/button/LeagueMainButtonController.h"
#include "game/menus/effects/TokenFlight.h"

namespace vintral {
namespace {

// The x2 mark of a first-try win.
constexpr float X2OffsetX = 200;
constexpr float X2UpScale = 1.2f;
constexpr float X2UpSeconds = 0.25f;
constexpr float X2DownSeconds = 0.15f;
constexpr float X2JumpPower = 80;
constexpr float X2JumpSeconds = 0.4f;
constexpr float X2PunchAmount = 0.5f;
constexpr float X2PunchSeconds = 0.5f;
// Equals the x2 mark's whole act, 0.25 + 0.15 + 0.4 = 0.8 s, so the second batch starts as the
// mark lands on the first. Change it together with those times.
constexpr float SecondBatchDelay = 0.8f;
// The All Stars token and its multiplier.
constexpr float PopUpScale = 1.2f;
constexpr float PopUpSeconds = 0.25f;
constexpr float PopDownSeconds = 0.15f;
constexpr float MultiplierJumpPower = 80;
constexpr float MultiplierJumpSeconds = 0.4f;
constexpr float PlusPunchAmount = 0.5f;
constexpr float PlusPunchSeconds = 0.5f;
constexpr float AfterMultiplierSeconds = 0.7f;
constexpr float WithoutMultiplierSeconds = 0.4f;
constexpr float FlightPower = 120;
constexpr float FlightSeconds = 0.45f;
// Brings the 130-unit token down to 97.5, about the size of the 100-unit tokens of the other
// flows.
constexpr float FlightScale = 0.75f;
constexpr float TargetPunchAmount = 0.25f;
constexpr float TargetPunchSeconds = 0.5f;
constexpr float AfterPunchSeconds = 0.1f;
// The multiplier label slides out, changes, and comes back.
constexpr float LabelSlideX = 150;
constexpr float LabelSlideSeconds = 0.2f;
constexpr float LabelHoldSeconds = 0.2f;
constexpr float LabelBackDelay = 0.6f;
constexpr int PunchVibrato = 1;
constexpr float PunchElasticity = 0.5f;

void PlaySoftHaptic() {
    HapticManager::Instance()->PlaySoft();
}

void PlaySound(SoundName sound) {
    AudioManager::Instance()->PlaySound(sound);
}

Tween Punch(Node& target, float amount, float seconds) {
    return tween::PunchScale(target, Vec3(amount), seconds, PunchVibrato, PunchElasticity);
}

/// Grows from nothing past its size and settles, with a sound and a tap at the start.
Sequence PopIn(Component& owner, Node& target) {
    target.SetActive(true);
    // Zeroed before the tween starts, so the node is not seen at full size first. The scale then
    // runs 0, 1.2, 1 over 0.4 s.
    target.SetLocalScale(0);
    // The sequence is returned still open to additions: the x2 mark appends its jump and
    // completion to it, while the streak flow just awaits it.
    return tween::Sequence(&owner)
        .Append(tween::Scale(target, PopUpScale, PopUpSeconds).Eased(Ease::OutBack).OnStart([] {
            PlaySoftHaptic();
            PlaySound(SoundName::TokenAppear);
        }))
        .Append(tween::Scale(target, 1, PopDownSeconds).Eased(Ease::InOutSine));
}

}  // namespace

bool LeagueMainButtonController::HasLandingAnimToPlay() {
    const auto& pending = *LeagueManager::PendingAnimationForUI;
    // A pending win that gained no tokens counts as nothing to play.
    return pending && pending->gainedTokens > 0;
}

bool LeagueMainButtonController::StartPendingAnimIfAny(float startDelaySeconds) {
    // Refusing here leaves the win in its slot, so a later call can still play it.
    if (_pendingAnimInFlight || !_isUIActive) return false;
    if (!HasLandingAnimToPlay()) return false;
    // Copied before the slot is emptied. The delayed call below runs later and must carry its own
    // copy.
    const LeagueManager::PendingAnimation pending = **LeagueManager::PendingAnimationForUI;
    LeagueManager::PendingAnimationForUI = std::nullopt;
    BeginLandingTracking(true);
    // Set before the delay, not when the tokens appear, so a second call during the wait is
    // refused.
    _pendingAnimInFlight = true;
    tween::DelayedCall(this, startDelaySeconds, [this, pending] {
        if (pending.isStreakMode) {
            _pendingStreakAnimRoutine.Stop();
            _pendingStreakAnimRoutine = StartRoutine(PlayStreakPendingAnimSequence(pending));
            return;
        }
        // The plain flow reads its count from this field, while the first-try flow is given the
        // size of one batch and doubles it itself.
        _pendingTokenCount = pending.gainedTokens;
        if (pending.isFirstTryDouble) return PlayFirstTryDoubleTokenAnim(pending.baseTokens);
        PlayLandingTokenAnim();
    });
    return true;
}

void LeagueMainButtonController::EndFlowUnshown() {
    _pendingAnimInFlight = false;
    MarkTokenCollected();
}

void LeagueMainButtonController::PlayLandingTokenAnim() {
    // Comes before the checks, so the gate opens even when the flow ends unshown.
    FireLandingGateOnce();
    if (!tokenJumpTarget || !tokenContainer || !tokenTemplate || _pendingTokenCount <= 0) return EndFlowUnshown();
    _flowTokens.clear();
    const Vec3 to = tokenJumpTarget->LocalPosition();
    // The offset is subtracted: with the layout's -240 and an icon at x 0, tokens appear at x 240,
    // to the right. The result is the time by which the batch has grown, when the jumps may start.
    const float grown = SpawnBatch(*this, _pendingTokenCount, 0, to - Vec3{tokenSpawnOffsetX, 0, 0});
    const auto count = static_cast<size_t>(_pendingTokenCount);
    // The count is capped by the tokens that exist by then, which keeps the indexing in JumpTokens
    // within range.
    tween::DelayedCall(this, grown, [this, count, to] { JumpTokens(std::min(count, _flowTokens.size()), to); });
}

void LeagueMainButtonController::PlayFirstTryDoubleTokenAnim(int baseTokens) {
    FireLandingGateOnce();
    if (!tokenJumpTarget || !tokenContainer || !tokenTemplate) return EndFlowUnshown();
    if (!firstTryX2Root || !tokenJumpPosition) {
        // Without the mark or its landing place the doubled win still shows in full, as one batch:
        // 3 base tokens become 6.
        _pendingTokenCount = 2 * baseTokens;
        return PlayLandingTokenAnim();
    }
    if (baseTokens <= 0) return EndFlowUnshown();
    _flowTokens.clear();
    const Vec3 to = tokenJumpPosition->LocalPosition();
    const Vec3 spawn = to - Vec3{tokenSpawnOffsetX, 0, 0};
    const float firstGrown = SpawnBatch(*this, baseTokens, 0, spawn);
    tween::DelayedCall(this, firstGrown, [this, baseTokens, spawn] {
        const size_t first = std::min(static_cast<size_t>(baseTokens), _flowTokens.size());
        Vec3 centroid = spawn;
        if (first > 0) {
            centroid = {};
            // A token already gone counts as standing at the spawn point, so it does not pull the
            // average towards the origin.
            for (size_t i = 0; i < first; ++i) centroid += _flowTokens[i] ? _flowTokens[i]->LocalPosition() : spawn;
            centroid /= static_cast<float>(first);
        }
        Node& mark = *firstTryX2Root;
        mark.SetAsLastSibling();
        // With the icon at x 0 and the spawn at 240, the mark starts at 40, between the two, and
        // jumps right onto the middle of the first batch.
        mark.SetLocalPosition(spawn - Vec3{X2OffsetX, 0, 0});
        PopIn(*this, mark)
            .Append(tween::LocalJump(mark, centroid, X2JumpPower, 1, X2JumpSeconds).Eased(Ease::OutCubic))
            .OnComplete([this, centroid] {
                PlaySoftHaptic();
                PlaySound(SoundName::TokenCollect);
                if (firstTryX2Root) firstTryX2Root->SetActive(false);
                PlayParticles(x2Particle, centroid);
                if (tokenJumpTarget) Punch(*tokenJumpTarget, X2PunchAmount, X2PunchSeconds);
            });
    });
    // Scheduled now rather than from the callback above, so its delay counts from the start of the
    // flow and has to include firstGrown.
    const float secondGrown = SpawnBatch(*this, baseTokens, firstGrown + SecondBatchDelay, spawn);
    tween::DelayedCall(this, secondGrown, [this, baseTokens, to] {
        // Both batches fly together: 3 base tokens give up to 6 jumps.
        JumpTokens(std::min(static_cast<size_t>(2 * baseTokens), _flowTokens.size()), to);
    });
}

void LeagueMainButtonController::JumpTokens(size_t count, Vec3 to) {
    // With no token left there is no last landing to end the flow, so it is ended here.
    if (count == 0) return FinishTokenFlow();
    const tokenflight::Jump jump = TokenJump();
    for (size_t k = 0; k < count; ++k) {
        // A token gone before its flight is skipped; the last one still ends the flow.
        const Action last = k + 1 == count ? Action([this] { FinishTokenFlow(); }) : Action();
        tokenflight::JumpToken(*this, static_cast<float>(k) * tokenJumpInterval, _flowTokens[k], to, jump, last, last);
    }
}

void LeagueMainButtonController::FinishTokenFlow() {
    if (tokenJumpTarget) Punch(*tokenJumpTarget, tokenPunchScaleAmount, tokenPunchDuration);
    if (tokenJumpPosition) PlayParticles(tokenParticle, tokenJumpPosition->LocalPosition());
    PlaySoftHaptic();
    PlaySound(SoundName::TokenCollect);
    // Cleared before the landing is told, so that a new win can be started from that moment on.
    _pendingAnimInFlight = false;
    UpdateBadge();
    MarkTokenCollected();
}

// The win is taken by value because the coroutine outlives the call that starts it; a reference
// would dangle after the first wait.
Routine LeagueMainButtonController::PlayStreakPendingAnimSequence(LeagueManager::PendingAnimation pending) {
    FireLandingGateOnce();
    // With the button gone from the menu there is nothing to play on; the landing is not kept waiting for it.
    if (!_isUIActive || !_manager) {
        EndFlowUnshown();
        co_return;
    }
    if (levelSuccessTokenRoot) {
        // The token first shows the bare win and gets its total later. With 3 tokens earned at x3
        // the player sees "+1", then "x3" jumping onto it, then "+3".
        if (levelSuccessTokenText) levelSuccessTokenText->SetText("+1");
        if (levelSuccessMultiplierRoot) {
            levelSuccessMultiplierRoot->SetLocalScale(0);
            levelSuccessMultiplierRoot->SetActive(false);
        }
        // Held in a variable so that the burst plays while the token grows; awaiting it at once
        // would put the burst after the growth.
        Sequence pop = PopIn(*this, *levelSuccessTokenRoot);
        if (tokenRootParticle) PlayParticles(tokenRootParticle, levelSuccessTokenRoot->LocalPosition());
        co_await pop;
    }
    const std::string earned = fmt::format("+{0}", pending.gainedTokens);
    // The multiplier shown is the one from before this win; the new one appears only on the
    // button's label at the end. At x1 there is nothing to multiply, so the total is shown
    // straight away.
    if (pending.previousMultiplier > 1 && levelSuccessMultiplierRoot && levelSuccessTokenRoot &&
        levelSuccessTokenPlusAnchor) {
        Node& multiplier = *levelSuccessMultiplierRoot;
        if (levelSuccessMultiplierText)
            levelSuccessMultiplierText->SetText(fmt::format("x{0}", pending.previousMultiplier));
        co_await PopIn(*this, multiplier);
        // The plus is a child of the token and the multiplier is not, so the token's position is
        // added: a plus at (0, -60) on a token at (230, 0) gives (230, -60). This holds while the
        // token stands at scale 1, as PopIn leaves it.
        const Vec3 plus = levelSuccessTokenPlusAnchor->LocalPosition() + levelSuccessTokenRoot->LocalPosition();
        co_await tween::LocalJump(multiplier, plus, MultiplierJumpPower, 1, MultiplierJumpSeconds)
            .Eased(Ease::OutCubic);
        PlaySoftHaptic();
        PlaySound(SoundName::TokenCollect);
        // Nodes can go away while the routine is suspended, so the fields are tested again after
        // the wait.
        if (levelSuccessMultiplierRoot) levelSuccessMultiplierRoot->SetActive(false);
        if (textParticle && levelSuccessTokenRoot) PlayParticles(textParticle, levelSuccessTokenRoot->LocalPosition());
        if (levelSuccessTokenPlusAnchor) Punch(*levelSuccessTokenPlusAnchor, PlusPunchAmount, PlusPunchSeconds);
        if (levelSuccessTokenText) levelSuccessTokenText->SetText(earned);
        // Longer than the 0.5 s punch, so the plus has settled before the token takes off.
        co_await Seconds(AfterMultiplierSeconds);
    } else {
        if (levelSuccessTokenText) levelSuccessTokenText->SetText(earned);
        co_await Seconds(WithoutMultiplierSeconds);
    }
    if (levelSuccessTokenRoot && tokenJumpTarget && tokenJumpPosition && levelSuccessTokenRoot->Parent()) {
        Node& token = *levelSuccessTokenRoot;
        // The target is converted through world space into the space of the token's parent, the
        // one its jump is measured in.
        const Vec2 to = WorldToLocalAnchored(*tokenJumpPosition, *token.Parent());
        // Not awaited: it shrinks the token during the jump, over the same 0.45 s.
        tween::Scale(token, FlightScale, FlightSeconds).Eased(Ease::InOutSine);
        co_await tween::LocalJump(token, Vec3{to.x, to.y, 0}, FlightPower, 1, FlightSeconds)
            .Eased(Ease::OutCubic)
            .OnComplete([] {
                PlaySoftHaptic();
                PlaySound(SoundName::TokenCollect);
            });
        if (levelSuccessTokenRoot) levelSuccessTokenRoot->SetActive(false);
    }
    if (tokenJumpTarget) {
        Punch(*tokenJumpTarget, TargetPunchAmount, TargetPunchSeconds);
        co_await Seconds(AfterPunchSeconds);
    }
    // The label changes only after the token has reached the button, and the badge and the landing
    // wait for this step too.
    co_await PlayStreakMultiplierLabelSequence(pending.previousMultiplier, pending.newMultiplier);
    _pendingAnimInFlight = false;
    UpdateBadge();
    MarkTokenCollected();
    _pendingStreakAnimRoutine = {};
}

Routine LeagueMainButtonController::PlayStreakMultiplierLabelSequence(int previousMultiplier, int newMultiplier) {
    if (!streakMultiplierLabel) co_return;
    _isPlayingMultiplierAnimation = true;
    // Goes back to the old value first, whatever the label showed, so that the change can be seen.
    SetMultiplier(previousMultiplier);
    Node& label = *streakMultiplierLabel;
    // The resting place is read from the label itself, so it must be at rest on entry. Built at x
    // -62, it slides to 88 and returns to -62.
    const float restX = ui::RectOf(label).Anchored().x;
    co_await tween::AnchoredX(label, restX + LabelSlideX, LabelSlideSeconds);
    co_await Seconds(LabelHoldSeconds);
    if (streakMultiplierLabelText && streakMultiplierLabel) {
        SetMultiplier(newMultiplier);
        // The return outlasts this routine: it ends 0.6 + 0.35 = 0.95 s after the change, while
        // the routine waits only 0.35 s. The flag is therefore cleared by the tween and not at the
        // end of the routine.
        tween::AnchoredX(label, restX, labelPunchDuration).Delayed(LabelBackDelay).OnComplete([this] {
            _isPlayingMultiplierAnimation = false;
        });
        Punch(streakMultiplierLabelText->node, labelPunchScaleAmount, labelPunchDuration);
    }
    co_await Seconds(labelPunchDuration);
}

void LeagueMainButtonController::StartPendingFailAnimIfAny() {
    if (!_isUIActive) return;
    auto& pending = *LeagueManager::PendingFailAnimationForUI;
    if (!pending) return;
    // Copied, then cleared through the reference, so a lost streak is replayed once. While the
    // button is inactive it stays pending.
    const LeagueManager::PendingFailAnimation fail = *pending;
    pending = std::nullopt;
    if (streakMultiplierLabelText)
        StartRoutine(PlayStreakMultiplierLabelSequence(fail.previousMultiplier, fail.newMultiplier));
}

void LeagueMainButtonController::HideLandingOverlays() {
    if (levelSuccessTokenRoot) levelSuccessTokenRoot->SetActive(false);
    if (levelSuccessMultiplierRoot) levelSuccessMultiplierRoot->SetActive(false);
}

Vec2 LeagueMainButtonController::WorldToLocalAnchored(const Node& source, const Node& targetParent) {
    // Going through world space lets the two nodes have different parents, offsets and scales; the
    // depth is dropped.
    const Vec3 local = targetParent.InverseTransformPoint(source.Position());
    return {local.x, local.y};
}

}  // namespace vintral
