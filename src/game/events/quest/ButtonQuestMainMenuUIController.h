#pragma once

#include "engine/tween/Tween.h"
#include "game/kit/Ui.h"
#include "game/offers/schedule/WeeklySchedule.h"

namespace vintral {

/// The button quest's widget at the top of the home screen: the time left in the window, the current card's token bar
/// with its reward, the multiplier, and a tag while the double reward runs. It shows exactly while the quest does.
class ButtonQuestMainMenuUIController final : public Component {
public:
    enum class LandingStepReason { None = 0, Tutorial = 1, NewWindowIntro = 2, PendingAnim = 3 };

    static Ref<ButtonQuestMainMenuUIController> Build(Node& parent);

    bool IsUIActive() const { return _isUIActive; }
    LandingStepReason CurrentLandingReason() const { return _currentLandingReason; }
    void SetLandingReason(LandingStepReason reason) { _currentLandingReason = reason; }

    void Open();
    void Close();
    /// What the timer shows, as "1d 4h", "3h 12m", "4m 9s" or "7s".
    static std::string FormatRemaining(TimeSpan remaining);

    float openYValue = -340;

private:
    friend struct ButtonQuestMainMenuLayout;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void TakeManager();
    void InitUI();
    void RefreshHeader();
    void DrawHeader(int cardId, int tokens, int target, int multiplier, bool packBubbleClickable);
    void OnStateChanged(CycleState state);
    void ApplyVisibility();
    void StartOrStopTimerLoop();
    void StopTimerLoop();
    void SetTimerText(const std::string& text);
    Routine TimerLoop();
    void RefreshDoubleRewardTag(TimeSpan remaining);

    Ref<ui::RectTransform> rectTransform;
    Ref<Node> progressBarRewardContainer;
    Ref<ui::Slider> progressBarFill;
    Ref<ui::Text> progressBarText;
    Ref<ui::Text> multiplierText;
    Ref<ui::Text> timerText;
    Ref<Node> doubleRewardTagRoot;
    float rewardIconSize = 120;

    bool _isUIActive = false;
    bool _hasManager = false;
    bool _isHomeOpen = false;
    LandingStepReason _currentLandingReason = LandingStepReason::None;
    RoutineHandle _timerRoutine;
    Tween _slide;
};

}  // namespace vintral
