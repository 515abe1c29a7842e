/*
 * Lays out one racer's lane and shows that racer's progress as a runner moving down a track. Build
 * makes the parts, and Initialize then puts a racer's data and look on them; it must come before
 * SetProgress and ShowWinnerCard, which use the step limit and the card position it stores. The
 * runner's place is worked out from the current step, the last step and the measured ends of the
 * track, so a new step or a resize recomputes it whole.
 */
#include "game/races/rope/KnittingRaceLaneView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/kit/Kit.h"
#include "game/menus/catalogues/AvatarFrameComponent.h"
#include "game/races/records/KnittingRacePlayerData.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"
#include "game/races/weekly/WeeklyRaceViews.h"

namespace vintral {
namespace {

constexpr float CardHeight = 330;
constexpr float WinnerCardHeight = 170;
/// Between the card and the track's top, so that a runner at the start hangs below the card.
constexpr float RunnerRoom = 80;
/// Room at the foot of the track for the winner's card.
constexpr float FinishRoom = 190;
constexpr int NameLength = 8;

}  // namespace

Ref<KnittingRaceLaneView> KnittingRaceLaneView::Build(Node& parent, Vec2 size) {
    const kit::Widget lane = kit::Box(parent, size, "KnittingRaceLane");
    return AssembleOn<KnittingRaceLaneView>(lane, [size](KnittingRaceLaneView& self, Node& node) {
        // With five lanes a card still holds the widest cut name at the smallest lettering, clear of its edges.
        const float cardWidth = size.x - 6;
        // The avatar grows with the lane up to 150: a lane 180 wide has a card of 174 and an
        // avatar of 126.
        const float avatar = std::min(cardWidth - 48, 150.0f);

        // The track runs from under the card to the finish; the yarn ball hangs from the card's knot.
        const float trackTop = size.y / 2 - CardHeight - RunnerRoom;
        const float trackBottom = -size.y / 2 + FinishRoom;
        // The box spans exactly the two edges and is centred between them: a lane 1400 high has
        // edges at 290 and -510, so the track is 800 high and sits at -110.
        const kit::Widget track =
            kit::Box(node, {size.x, trackTop - trackBottom}, "trackArea").At(0, (trackTop + trackBottom) / 2);
        self.trackArea = track;
        kit::Seam(track, trackTop - trackBottom - 30, kit::Stitch).Turned(90);
        const kit::Widget runner = kit::Box(track, Vec2(std::min(size.x * 0.62f, 120.0f)), "runnerRoot");
        self.runnerRoot = runner;
        const kit::Widget sway = kit::Group(runner, "sway");
        self.runnerImageSwayRoot = sway;
        const kit::Widget tail = kit::Seam(sway, 90, kit::Paper).Turned(90).At(0, 70);
        // With the pivot at one end, the tail swings from that end instead of turning about its
        // middle.
        tail->Get<ui::RectTransform>()->SetPivot(ui::Left);
        self.tailImage = tail;
        self.runnerImage = kit::Icon(sway, {}, std::min(size.x * 0.62f, 120.0f));

        const kit::Widget highlight = kit::Plate(node, {cardWidth + 20, CardHeight + 20}, kit::Reward, 40)
                                          .At(ui::Top, {0, -CardHeight / 2})
                                          .Hidden();
        self.userHighlightRoot = highlight;
        const kit::Widget card = kit::Card(node, {cardWidth, CardHeight}).At(ui::Top, {0, -10 - CardHeight / 2});
        self.racerCardImage = card;
        self.avatarFrameComponent =
            AvatarFrameComponent::Build(kit::Box(card, Vec2(avatar)).At(ui::Top, {0, -26 - avatar / 2}), avatar);
        self.usernameText = kit::Label(card, {}, 40).Size({cardWidth - 24, 52}).At(ui::Top, {0, -avatar - 60}).AsName();
        self.stepText =
            kit::Pill(card, "0/1", {}, {std::min(cardWidth - 30, 150.0f), 62}).At(ui::Bottom, {0, 54})["label"];
        self.racerKnotImage = kit::Icon(card, {}, 64).At(ui::Bottom, {0, -30});
        self.leaderBadgeRoot = kit::Icon(card, "👑", 70).At(ui::TopRight, {4, 22}).Turned(-14).Hidden();

        const kit::Widget winner = kit::Box(node, {cardWidth, WinnerCardHeight}, "winningCard")
                                       .At(ui::Bottom, {0, 10 + WinnerCardHeight / 2})
                                       .Hidden();
        self.winningCardRoot = winner;
        self.winningCardRectTransform = winner;
        self.winnerBackgroundImage = kit::Card(winner, {cardWidth, WinnerCardHeight}, kit::Reward);
        self.winnerCardChestImage = kit::Icon(winner, "chest1", std::min(cardWidth - 40, 130.0f)).At(0, 6);
        kit::Icon(winner, "🏆", 64).At(ui::TopRight, {8, 18});
    });
}

void KnittingRaceLaneView::OnCreate() {
    if (trackArea) {
        trackArea->onSizeChanged.Subscribe(*this, [this] {
            // An inactive lane ignores the resize and keeps its old extents until the next
            // Initialize or the next resize while it is active.
            if (!node.IsActive()) return;
            _hasTrackCached = false;
            CacheTrackExtents();
            // Jumps straight to the new place, which also kills a move still heading for a point
            // on the old track.
            ApplyRunnerPosition(false, 0);
        });
    }
}

void KnittingRaceLaneView::OnDestroy() {
    KillTweens();
}

// Initialize and OnDestroy both count on this to stop every tween the lane holds, so a newly added
// one belongs here too.
void KnittingRaceLaneView::KillTweens() {
    _runnerTween.Kill();
    _runnerSwayTween.Kill();
    _runnerTailTween.Kill();
    _winnerCardTween.Kill();
}

void KnittingRaceLaneView::Initialize(const KnittingRaceParticipantViewData& data, const WeeklyRaceViews::Face& face,
                                      const Look& look, bool isUserLane, Sprite winnerChestSprite, float swayDelay) {
    // A lane can be initialized again, and tweens from its earlier use would go on moving the
    // runner and the winner's card over the values set below.
    KillTweens();
    _participantId = data.participantId;
    // A last step of at least 1 keeps the clamp's range valid and the later division defined. Data
    // of step 3 out of 0 becomes 1 out of 1, a finished runner.
    _maxStep = std::max(data.maxStep, 1);
    _currentStep = std::clamp(data.currentStep, 0, _maxStep);

    // The card's place is read once, before its first rise. Read again after a win, it would be
    // the raised place, and the card would climb higher with each use. This has to precede
    // HideWinnerCard, which restores the position only once it is stored.
    if (winningCardRectTransform && !_winnerCardDefaultsCached) {
        _winnerCardDefaultAnchoredPos = winningCardRectTransform->Anchored();
        _winnerCardDefaultsCached = true;
    }
    HideWinnerCard();
    if (winnerCardChestImage && winnerChestSprite) winnerCardChestImage->sprite = winnerChestSprite;
    if (racerKnotImage && look.racerKnotSprite) racerKnotImage->sprite = look.racerKnotSprite;
    if (racerCardImage) kit::Recolor(*racerCardImage, look.cardColor);
    if (avatarFrameComponent) {
        avatarFrameComponent->SetAvatar(face.avatar);
        avatarFrameComponent->SetFrame(face.frame);
        avatarFrameComponent->SetBadge(face.badge);
    }
    if (runnerImage && look.runnerSprite) runnerImage->sprite = look.runnerSprite;
    if (winnerBackgroundImage) kit::Recolor(*winnerBackgroundImage, look.winnerBackgroundColor);
    if (usernameText) {
        usernameText->SetText(WeeklyRace::TruncateString(data.displayName, NameLength));
        kit::Outline(*usernameText, look.nameFontColor);
    }
    if (userHighlightRoot) userHighlightRoot->SetActive(isUserLane);

    UpdateStepLabel();
    _hasTrackCached = false;
    CacheTrackExtents();
    // The extents must be measured before this, since without them the runner is not moved at all.
    ApplyRunnerPosition(false, 0);
    if (runnerImageSwayRoot) {
        _baseRunnerRotationZ = runnerImageSwayRoot->LocalEuler().z;
        if (enableIdleSway) StartIdleSway(swayDelay);
    }
    if (tailImage) {
        _baseTailRotationZ = tailImage->LocalEuler().z;
        if (enableTailSway) StartTailSway(swayDelay);
    }
}

void KnittingRaceLaneView::UpdateStepLabel() {
    if (stepText) stepText->SetText(fmt::format("{0}/{1}", _currentStep, _maxStep));
}

void KnittingRaceLaneView::CacheTrackExtents() {
    if (!trackArea || !runnerRoot) return;
    // Places are measured from the track's middle: a height of 800 with a padding of 40 gives a
    // start at 360 and a finish at -360. A padding of more than half the height swaps the two
    // ends.
    const float half = trackArea->Height() / 2 - verticalPadding;
    _runnerStartY = half;
    _runnerEndY = -half;
    _hasTrackCached = true;
}

// Puts the runner where `_currentStep` belongs, so the caller updates that first; `stepDelta`
// affects only how long the move takes.
void KnittingRaceLaneView::ApplyRunnerPosition(bool animated, int stepDelta) {
    if (!_hasTrackCached || !runnerRoot) return;
    const float fraction = _maxStep < 1 ? 0 : std::clamp(static_cast<float>(_currentStep) / _maxStep, 0.0f, 1.0f);
    // Step 2 of 5 between 360 and -360 gives 360 - 720 * 0.4 = 72.
    float y = _runnerStartY + (_runnerEndY - _runnerStartY) * fraction;
    if (_currentStep == _maxStep && finalStepExtraOffset > 0) {
        // The last step carries the runner past the finish in its direction of travel, whichever
        // end is higher: an offset of 30 turns -360 into -390.
        y += _runnerEndY >= _runnerStartY ? finalStepExtraOffset : -finalStepExtraOffset;
    }
    const Vec2 target{runnerRoot->Anchored().x, y};
    // Needed for the immediate placement too, or a move still running would pull the runner away
    // again.
    _runnerTween.Kill();
    // Three steps at once take 0.6 seconds longer than the base duration.
    const float duration = moveBaseDuration + 0.2f * static_cast<float>(std::max(stepDelta, 0));
    if (animated && duration > 0) {
        _runnerTween = tween::Anchored(runnerRoot->node, target, duration).Eased(moveEase);
    } else {
        runnerRoot->SetAnchored(target);
    }
}

// Gives the runner's present height, even in the middle of a move, not the height it is heading
// for.
float KnittingRaceLaneView::RunnerY() const {
    return runnerRoot ? runnerRoot->Anchored().y : 0;
}

void KnittingRaceLaneView::SetProgress(int currentStep, bool animated) {
    const int step = std::clamp(currentStep, 0, _maxStep);
    // The distance counts and not the direction, so falling from 4 to 0 takes as long as climbing
    // four steps. The label changes at once, while the runner may still be on its way.
    const int delta = std::abs(step - _currentStep);
    _currentStep = step;
    UpdateStepLabel();
    ApplyRunnerPosition(animated, delta);
}

// Swings the target between `rest - angle` and `rest + angle` without end: a rest of 0 and an
// angle of 5 go from -5 to 5 and back. The target is turned to the first side straight away,
// because the tween sets out from there, and it holds that tilt through any delay.
Tween KnittingRaceLaneView::Sway(Node& target, float rest, float angle, float duration, float delay) {
    Vec3 euler = target.LocalEuler();
    euler.z = rest - angle;
    target.SetLocalEuler(euler);
    euler.z = rest + angle;
    return tween::LocalRotate(target, euler, duration)
        .Eased(Ease::InOutSine)
        .Loops(-1, Loop::Yoyo)
        .Delayed(std::max(delay, 0.0f));
}

void KnittingRaceLaneView::StartIdleSway(float delay) {
    _runnerSwayTween.Kill();
    // An angle or duration of zero or less means no sway; the old tween is already gone by then,
    // so calling this with such values also stops a running one.
    if (!runnerImageSwayRoot || swayAngle <= 0 || swayDuration <= 0) return;
    _runnerSwayTween = Sway(*runnerImageSwayRoot, _baseRunnerRotationZ, swayAngle, swayDuration, delay);
}

void KnittingRaceLaneView::StartTailSway(float delay) {
    _runnerTailTween.Kill();
    if (!tailImage || tailSwayAngle <= 0 || tailSwayDuration <= 0) return;
    _runnerTailTween = Sway(*tailImage, _baseTailRotationZ, tailSwayAngle, tailSwayDuration, delay);
}

void KnittingRaceLaneView::SetLeader(bool isLeader) {
    if (leaderBadgeRoot) leaderBadgeRoot->SetActive(isLeader);
}

void KnittingRaceLaneView::ShowWinnerCard() {
    // Further calls do nothing until HideWinnerCard clears the flag, so a card already shown does
    // not rise a second time.
    if (!winningCardRoot || !winningCardRectTransform || _winnerCardShown) return;
    _winnerCardShown = true;
    _winnerCardTween.Kill();
    winningCardRectTransform->SetAnchored(_winnerCardDefaultAnchoredPos);
    winningCardRoot->SetActive(true);
    // The crown gives way to the winner's card. Nothing here holds it off afterwards, so a later
    // SetLeader(true) brings it back, while HideWinnerCard does not.
    SetLeader(false);
    // With no duration or next to no offset, the card simply stays at its stored place, not at the
    // raised one.
    if (winnerCardRiseDuration > 0 && std::abs(winnerCardRiseOffsetY) > 0.01f) {
        const Vec2 raised = _winnerCardDefaultAnchoredPos + Vec2{0, winnerCardRiseOffsetY};
        _winnerCardTween =
            tween::Anchored(winningCardRectTransform->node, raised, winnerCardRiseDuration).Eased(winnerCardRiseEase);
    }
}

void KnittingRaceLaneView::HideWinnerCard() {
    _winnerCardTween.Kill();
    _winnerCardShown = false;
    if (winningCardRoot) winningCardRoot->SetActive(false);
    // Undoes the rise, so that the next show starts from the same place. Until a place has been
    // stored, the position is left alone.
    if (winningCardRectTransform && _winnerCardDefaultsCached) {
        winningCardRectTransform->SetAnchored(_winnerCardDefaultAnchoredPos);
    }
}

}  // namespace vintral
