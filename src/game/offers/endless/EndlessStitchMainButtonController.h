#pragma once

#include "game/menus/columns/MainMenuColumnButtonBase.h"
#include "game/offers/schedule/WeeklySchedule.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class EndlessStitchPopup;

/// The endless stitch's button in the home screen's right column: the time left, and a badge of the free cards before
/// the next paid one.
class EndlessStitchMainButtonController final : public MainMenuColumnButtonBase {
public:
    static Ref<EndlessStitchMainButtonController> Build(Node& parent);

    bool IsUIActive() const override { return _isUIActive; }
    void Open() override;
    Ref<vintral::EndlessStitchPopup> EndlessStitchPopup() const { return endlessStitchPopup; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void TakeManager();
    void InitUI();
    void StartOrStopCountdown();
    void StopCountdown();
    void SetLabel(const std::string& text);
    Routine Countdown();
    void OnStateChanged(CycleState state);
    void ApplyVisibility(CycleState state);
    void UpdateBadge();
    void OnSelfButtonClicked();

    Ref<vintral::EndlessStitchPopup> endlessStitchPopup;
    Ref<ui::Text> label;
    Ref<Node> badgeRoot;
    Ref<ui::Text> badgeCountText;

    bool _isUIActive = false;
    bool _hasManager = false;
    RoutineHandle _timerRoutine;
};

}  // namespace vintral
