/*
 * Draws the quest's multiplier on the win and fail screens, counts down its window and replays the
 * last change. InitUI comes first: it decides whether the panel shows and, when a replay is
 * pending, draws the multiplier from before the change. Open then starts the countdown and the
 * replay, and does nothing on a panel that InitUI left hidden. Both routines and the bar's tween
 * have handles of their own, and Close stops each of them. The win's panel reads its pending
 * record and leaves it, while the fail's panel empties its record.
 */
#include "game/events/quest/ButtonQuestLevelPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/events/quest/ButtonQuestMainMenuUIController.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/levels/outcome/OutcomeViews.h"

namespace vintral {
namespace {

constexpr float ShortWaitSeconds = 1;
constexpr float FailSlideSeconds = 0.8f;
constexpr float FailCountSeconds = 1;
// The top step: a win there has nothing to climb to.
constexpr int TopMultiplier = 100;

}  // namespace

// The pointer does not keep the manager alive. The timer loop fetches it anew on each pass rather
// than holding it over a wait, and it is null while there is no manager.
ButtonQuestManager* ButtonQuestLevelPanel::Manager() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    return manager ? &*manager : nullptr;
}

void ButtonQuestLevelPanel::InitUI(std::optional<int> pendingPreviousMultiplier) {
    ButtonQuestManager* manager = Manager();
    if (!manager || !manager->ShouldShowSystem()) {
        node.SetActive(false);
        _isUIActive = false;
        return;
    }
    ButtonQuestMultiplierBar::SetMultiplierBarTexts(manager, multiplierBar.multiplierBarTexts);
    // Starting from the multiplier before the change keeps the marker from showing the new step
    // and then jumping back when the replay begins.
    if (pendingPreviousMultiplier) {
        SetHeaderForPending(*pendingPreviousMultiplier);
    } else {
        RefreshHeader();
    }
    node.SetActive(true);
    _isUIActive = true;
}

void ButtonQuestLevelPanel::RefreshHeader() {
    if (ButtonQuestManager* manager = Manager()) SetHeaderForPending(manager->CurrentMultiplier());
}

void ButtonQuestLevelPanel::SetHeaderForPending(int multiplier) {
    multiplierBar.Show(Manager(), multiplier);
    // Runs after the bar has moved: the win's panel reads the marker's new place here to set its
    // button over it.
    OnHeaderDrawn();
}

void ButtonQuestLevelPanel::Close() {
    if (!_isUIActive) return;
    _barTween.Kill();
    tween::Kill(node);
    StopTimerLoop();
    StopAnimation();
    _isUIActive = false;
    node.SetActive(false);
}

void ButtonQuestLevelPanel::FadeWithScreen(float alpha, float seconds) {
    tween::Fade(canvasGroup, alpha, seconds).Eased(Ease::Linear);
}

void ButtonQuestLevelPanel::StartOrStopTimerLoop() {
    ButtonQuestManager* manager = Manager();
    if (!_isUIActive || !manager || manager->CurrentState() != CycleState::Active) {
        StopTimerLoop();
        return;
    }
    // A loop that already runs is kept, so calling this twice does not give two countdowns.
    if (!_timerRoutine) _timerRoutine = StartRoutine(TimerLoop());
}

void ButtonQuestLevelPanel::StopTimerLoop() {
    _timerRoutine.Stop();
    _timerRoutine = {};
    SetTimerText({});
}

Routine ButtonQuestLevelPanel::TimerLoop() {
    for (;;) {
        OnTimerPass();
        ButtonQuestManager* manager = Manager();
        TimeSpan remaining;
        // In any other state the text is blanked but the panel stays, and the loop looks again a
        // second later.
        if (!manager || manager->CurrentState() != CycleState::Active) {
            SetTimerText({});
            co_await Seconds(ShortWaitSeconds);
        } else if (manager->TryGetActiveRemaining(remaining) && remaining > TimeSpan()) {
            SetTimerText(ButtonQuestMainMenuUIController::FormatRemaining(remaining));
            co_await Seconds(ButtonQuestMainMenuUIController::CountdownWait(remaining));
        } else {
            // The window has run out, even where the schedule no longer gives a time left while the state still
            // says Active: worked out anew, so that no win counts after it.
            SetTimerText(ButtonQuestMainMenuUIController::FormatRemaining(TimeSpan()));
            // The state is read straight after this call, so it must be up to date when the call
            // returns. If it is still Active, the panel stays and the loop goes on; if not, the
            // next call stops this very routine and the wait below does not end.
            RecalculateWindow(*manager);
            UpdateVisibilityByState(manager->CurrentState());
            co_await Seconds(ShortWaitSeconds);
        }
    }
}

void ButtonQuestLevelPanel::UpdateVisibilityByState(CycleState state) {
    ButtonQuestManager* manager = Manager();
    if (state == CycleState::Active && manager && manager->ShouldShowSystem()) {
        node.SetActive(true);
        _isUIActive = true;
        return;
    }
    _isUIActive = false;
    // The loop may be the caller: it is stopped last, and never wakes.
    SetTimerText({});
    node.SetActive(false);
    _timerRoutine.Stop();
    _timerRoutine = {};
}

void ButtonQuestLevelPanel::PlayAnimation(int previousMultiplier, int newMultiplier) {
    StopAnimation();
    _pendingAnimationRoutine = StartRoutine(Animation(previousMultiplier, newMultiplier));
}

void ButtonQuestLevelPanel::StopAnimation() {
    _pendingAnimationRoutine.Stop();
    _pendingAnimationRoutine = {};
}

Routine ButtonQuestLevelPanel::Animation(int previousMultiplier, int newMultiplier) {
    ButtonQuestManager* manager = Manager();
    if (!manager || !manager->ShouldShowSystem()) co_return;
    SetHeaderForPending(previousMultiplier);
    _barTween.Kill();
    _barTween = AnimateBar(previousMultiplier, newMultiplier);
    // AnimateBar may return an empty sequence, which is not waited on; the panel then goes
    // straight to the current multiplier.
    if (_barTween) co_await _barTween;
    RefreshHeader();
}

// The win screen's panel.

void ButtonQuestSuccessView::InitUI() {
    const auto& pending = *ButtonQuestManager::PendingAnimationForUI;
    ButtonQuestLevelPanel::InitUI(pending ? std::optional(pending->previousMultiplier) : std::nullopt);
}

void ButtonQuestSuccessView::Open() {
    if (!IsUIActive() || !node.IsActive()) return;
    StartOrStopTimerLoop();
    // The record stays for the home screen's widget, which replays the whole win.
    const auto pending = *ButtonQuestManager::PendingAnimationForUI;
    if (!pending) return;
    StopAnimation();
    if (pending->previousMultiplier == TopMultiplier) return;
    PlayAnimation(pending->previousMultiplier, pending->newMultiplier);
}

Sequence ButtonQuestSuccessView::AnimateBar(int previousMultiplier, int newMultiplier) {
    // A change from 5 to 5, or downwards, gives no move: the win's panel shows climbs only.
    if (!multiplierBar.currentMultiplierImage || !multiplierBar.multiplierText || previousMultiplier >= newMultiplier)
        return {};
    // The marker and the button are both put at the start first, since the jump below is worked
    // out from where the button stands.
    multiplierBar.Show(Manager(), previousMultiplier);
    AlignButtonToIcon();
    const Sequence move =
        multiplierBar.Animate(*this, Manager(), previousMultiplier, newMultiplier, multiplierMoveDuration);
    if (currentMultiplierButtonImage) {
        // The button rides on the marker: it lands where the marker does, at its own height.
        const Vec3 from = currentMultiplierButtonImage->LocalPosition();
        // The button moves by the difference between the two steps, not to the marker's own x:
        // steps at 100 and 250 move it 150 to the right.
        const float shift = multiplierBar.GetMultiplierX(Manager(), newMultiplier) -
                            multiplierBar.GetMultiplierX(Manager(), previousMultiplier);
        // Joined to the marker's sequence, so that killing _barTween stops both.
        move.Join(tween::LocalJump(currentMultiplierButtonImage, from + Vec3(shift, 0, 0), buttonJumpPower, 1,
                                   multiplierMoveDuration)
                      .Eased(Ease::OutCubic));
    }
    return move;
}

void ButtonQuestSuccessView::AlignButtonToIcon() {
    if (!currentMultiplierButtonImage || !multiplierBar.currentMultiplierImage) return;
    ui::RectOf(*currentMultiplierButtonImage)
        .SetAnchored(multiplierBar.currentMultiplierImage->Anchored() + Vec2(0, buttonYOffset));
}

void ButtonQuestSuccessView::RecalculateWindow(ButtonQuestManager& manager) {
    manager.RefreshStateNow();
}

// The fail screen's panel.

void ButtonQuestFailView::InitUI() {
    const auto& pending = *ButtonQuestManager::PendingFailAnimationForUI;
    ButtonQuestLevelPanel::InitUI(pending ? std::optional(pending->previousMultiplier) : std::nullopt);
    if (IsUIActive()) ui::RectOf(node).SetAnchoredY(_closedYValue);
}

void ButtonQuestFailView::Open() {
    if (!IsUIActive()) return;
    StartOrStopTimerLoop();
    _slide.Kill();
    // When a handler reports the streak as shown, the panel stops higher, at -280 instead of -600.
    const float y = FailScreenShowsStreak.RunUntilHandled() ? _openOverStreakYValue : _openYValue;
    _slide = tween::AnchoredY(node, y, FailSlideSeconds).Eased(Ease::InOutBack).OnComplete([this] { OnSlidIn(); });
}

void ButtonQuestFailView::OnSlidIn() {
    // Checked before the record is taken: a panel that was closed during the slide leaves it in
    // place.
    if (!IsActiveAndEnabled()) return;
    auto& record = *ButtonQuestManager::PendingFailAnimationForUI;
    if (!record) return;
    // Copied out as the slot is emptied, so a loss is replayed once. The record is used up even
    // when the multiplier was already 1 and there is no drop to play.
    const ButtonQuestManager::PendingFailAnimation taken = *std::exchange(record, std::nullopt);
    StopAnimation();
    if (taken.previousMultiplier == 1) return;
    PlayAnimation(taken.previousMultiplier, taken.newMultiplier);
}

Sequence ButtonQuestFailView::AnimateBar(int previousMultiplier, int newMultiplier) {
    if (!multiplierBar.currentMultiplierImage || !multiplierBar.multiplierText) return {};
    return multiplierBar.Animate(*this, Manager(), previousMultiplier, newMultiplier, FailCountSeconds);
}

void ButtonQuestFailView::OnTimerPass() {
    Log::Info("TimerLoop");
}

void ButtonQuestFailView::SetTimerText(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

void ButtonQuestFailView::RecalculateWindow(ButtonQuestManager& manager) {
    manager.RecalculateState();
}

}  // namespace vintral
