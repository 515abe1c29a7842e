#pragma once

#include "game/menus/columns/MainMenuColumnButtonBase.h"
#include "game/offers/schedule/WeeklySchedule.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class ProgressOfferPopup;

/// The coin rush's button in the home screen's right column: the time left, and a badge of tiers waiting for a claim.
class ProgressOfferMainButtonController final : public MainMenuColumnButtonBase {
public:
    static Ref<ProgressOfferMainButtonController> Build(Node& parent);

    bool IsUIActive() const override { return _isUIActive; }
    void Open() override;
    void RefreshBadgeExternal() { UpdateBadge(); }
    Ref<vintral::ProgressOfferPopup> ProgressOfferPopup() const { return progressOfferPopup; }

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

    Ref<vintral::ProgressOfferPopup> progressOfferPopup;
    Ref<ui::Text> label;
    Ref<Node> badgeRoot;
    Ref<ui::Text> badgeCountText;

    bool _isUIActive = false;
    bool _hasManager = false;
    RoutineHandle _timerRoutine;
};

}  // namespace vintral
