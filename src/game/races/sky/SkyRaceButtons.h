#pragma once

#include "engine/core/TimeSpan.h"
#include "game/menus/columns/LockedColumnButton.h"
#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class SkyRaceManager;
class SkyRacePopup;
class SkyRaceRunView;

/// The race's button on the home screen: a countdown or "Start!", the steps of the running stage, and a "!" when a
/// stage can start. It asks the landing for the stage popup, and keeps the countdown that the race's screens follow.
class SkyRaceMainButtonController final : public MainMenuColumnButtonBase {
public:
    static constexpr float TICK_FAST_SEC = 1.0f;
    static constexpr float TICK_SLOW_SEC = 20.0f;

    /// The time counted down, and whether it is a cooldown's.
    static inline Event<TimeSpan, bool> OnCountdownTick;

    static Ref<SkyRaceMainButtonController> Build(Node& parent, Ref<SkyRacePopup> popup, Ref<SkyRaceRunView> runView);

    bool IsUIActive() const override { return _isUIActive; }
    void OnSelfBtnClick();
    void DismissBadge();

    Ref<SkyRacePopup> skyRacePopup;
    Ref<SkyRaceRunView> skyRaceRunView;
    Ref<ui::Text> label;
    Ref<ui::Text> stepText;
    Ref<Node> notificationBadgeRoot;
    Ref<ui::Text> notificationBadgeCountText;
    Ref<Node> pulseTarget;
    Ref<Node> uiShyPulse;
    float startDelay = 1;

protected:
    void OnOpenComplete() override;
    void OnCloseComplete() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void InitUI();
    void RefreshUI();
    void HandleStateChange() { RefreshUI(); }
    void HandlePlayInitiated();
    void MaybePlayCoinsOrDefer();
    void ShowDeferredPopUp();
    void CancelDeferredPopup();
    void ShowPopUpSafe();
    void StartTimer();
    void StopTimer();
    Routine Tick();
    void SetLabel(const std::string& text);
    void EmitTick(TimeSpan remaining, bool isCooldown) { OnCountdownTick.Raise(remaining, isCooldown); }
    static float GetTickInterval(TimeSpan remaining);
    void StartPulseLoop();
    void StopPulseLoop() { _shouldPulseAnimate = false; }
    Routine Pulse();
    void UpdateRunningStepBadge();
    void Hide();

    Ref<SkyRaceManager> _manager;
    bool _isUIActive = false;
    bool _isTimerRunning = false;
    bool _isPulseRunning = false;
    std::string _lastLabel;
    bool _shouldPulseAnimate = false;
    bool _popupOpenDeferredUntilRV = false;
    bool _popUpShown = false;
    bool _suppressPopup = false;
};

/// Stands in the race's place until its level.
class SkyRaceLockedUIController final : public LockedColumnButton {
public:
    static Ref<SkyRaceLockedUIController> Build(Node& parent);

private:
    void OnCreate() override;
    void OnStart() override;
    std::optional<int> LockedUntilLevel() const override;
    std::string ToastText(int unlockLevel) const override;
};

}  // namespace vintral
