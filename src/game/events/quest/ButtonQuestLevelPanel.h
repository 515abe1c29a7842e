#pragma once

#include "game/events/quest/ButtonQuestMultiplierBar.h"
#include "game/foundation/time/WeeklySchedule.h"
#include "game/levels/outcome/OutcomeViews.h"

namespace engine::ui {
class CanvasGroup;
}

namespace vintral {

/// What the quest's panels on the win and the fail screens share: the multiplier's bar, shown only while the quest
/// is, a countdown that hides the panel when the window ends, and one replay of the multiplier's change at a time.
class ButtonQuestLevelPanel : public OutcomeView {
public:
    bool IsUIActive() const { return _isUIActive; }
    void Close() override;
    void FadeWithScreen(float alpha, float seconds) override;

    ButtonQuestMultiplierBar multiplierBar;
    Ref<ui::CanvasGroup> canvasGroup;

protected:
    /// Hides the panel, or writes its header and shows it.
    void InitUI(std::optional<int> pendingPreviousMultiplier);
    void RefreshHeader();
    void SetHeaderForPending(int multiplier);
    void StartOrStopTimerLoop();
    void StopTimerLoop();
    void UpdateVisibilityByState(CycleState state);
    void PlayAnimation(int previousMultiplier, int newMultiplier);
    void StopAnimation();

    /// After the header has moved: the win's panel raises its button over the marker.
    virtual void OnHeaderDrawn() {}
    /// The bar's move for one change; none when it has nothing to show.
    virtual Sequence AnimateBar(int previousMultiplier, int newMultiplier) = 0;
    /// What the countdown writes; the win's panel has no countdown text.
    virtual void SetTimerText(const std::string& /*text*/) {}
    /// The window has run out on screen.
    virtual void RecalculateWindow(ButtonQuestManager& manager) = 0;
    virtual void OnTimerPass() {}

    ButtonQuestManager* Manager();

private:
    Routine TimerLoop();
    Routine Animation(int previousMultiplier, int newMultiplier);

    bool _isUIActive = false;
    RoutineHandle _timerRoutine;
    RoutineHandle _pendingAnimationRoutine;
    Sequence _barTween;
};

/// The win screen's quest panel: the multiplier's marker climbs to the step that the win reached, with a button
/// riding on it.
class ButtonQuestSuccessView final : public ButtonQuestLevelPanel {
public:
    static Ref<ButtonQuestSuccessView> Build(Node& parent);

    void InitUI() override;
    void Open() override;

    Ref<Node> currentMultiplierButtonImage;
    float multiplierMoveDuration = 1;
    float buttonYOffset = 80;
    float buttonJumpPower = 80;

private:
    void OnHeaderDrawn() override { AlignButtonToIcon(); }
    Sequence AnimateBar(int previousMultiplier, int newMultiplier) override;
    void RecalculateWindow(ButtonQuestManager& manager) override;
    void AlignButtonToIcon();
};

/// The fail screen's quest panel: it slides in with the window's countdown, and the multiplier's marker drops back
/// to the first step that the loss left.
class ButtonQuestFailView final : public ButtonQuestLevelPanel {
public:
    static Ref<ButtonQuestFailView> Build(Node& parent);

    void InitUI() override;
    void Open() override;

    Ref<ui::Text> timerText;
    float _openYValue = -600;
    /// Over the win streak's bar, which stands where the panel would.
    float _openOverStreakYValue = -280;
    float _closedYValue = -1400;

private:
    Sequence AnimateBar(int previousMultiplier, int newMultiplier) override;
    void SetTimerText(const std::string& text) override;
    void RecalculateWindow(ButtonQuestManager& manager) override;
    void OnTimerPass() override;
    void OnSlidIn();

    Tween _slide;
};

}  // namespace vintral
