#pragma once

#include "game/daily/screens/DailyPanelMotion.h"
#include "game/foundation/Singleton.h"

namespace engine::ui {
class Button;
}

namespace vintral {
class GameLoading;
}

namespace vintral::DailyPuzzleSystem {

/// The daily board's failure: try the day again after an advert, or go back to the calendar.
class DailyFailureManager final : public Singleton<DailyFailureManager> {
public:
    static constexpr std::string_view ActivePuzzleDateKey = "DailyPuzzle_ActiveDate";
    static constexpr std::string_view DebugSkipRewardedAdsKey = "DailyPuzzle_SkipRewardedAds";

    static Ref<DailyFailureManager> Build(Node& parent);

    void Open();
    void OpenImmediate();
    void OpenInvoke();
    void Close();
    void OnTryAgainPressed();
    void ReloadDailyPuzzleScene();
    void OnExitPressed();
    void LoadReturnScene();
    void FireDailyJamFailedEvent();
    bool IsOpened() const { return _opened; }
    /// For the out-of-space screen's give-up, which has sent the failure already.
    void MarkOpened() { _opened = true; }

    DailyPanelMotion motion;
    Ref<ui::Button> tryAgainButton;
    Ref<ui::Button> exitButton;
    std::string returnSceneName;
    Ref<GameLoading> gameLoading;

private:
    void OnAwakeEvent() override;
    void SetButtonsInteractable(bool interactable);

    bool _opened = false;
};

}  // namespace vintral::DailyPuzzleSystem
