#pragma once

#include "game/races/token/VidEdudManager.h"
#include "game/races/weekly/WeeklyRacePopup.h"

namespace vintral {

class VidEdudMatchMakingView;

/// The token race's stage popup, with its stages in a column and a countdown of its own.
class VidEdudPopup final : public WeeklyRacePopup<VidEdudManager> {
public:
    static Ref<VidEdudPopup> Build(Node& parent);

    void RefreshTimeTextOnce() { RefreshTimeText(); }
    void StartTimerLoop();
    void StopTimerLoop();

    Ref<VidEdudMatchMakingView> vidEdudMatchMakingView;

private:
    std::string StageInfoText(const VidEdudStageConfig& next) const override;
    std::string NoInternetText() const override { return "You need an internet connection to enter Vid Edud!"; }
    std::string RaceName() const override { return "Vid Edud"; }
    std::string TimeText(TimeSpan remaining) const override;
    /// The week that the popup opened in has ended.
    std::string WindowGoneText() const override;
    bool AreSlotsStacked() const override { return true; }
    bool ChecksConnectionFirst() const override { return false; }
    void OpenMatchMaking() override;
    void OnOpened() override { StartTimerLoop(); }
    void OnClosing() override { StopTimerLoop(); }
    Routine TimerLoop();

    RoutineHandle _timerRoutine;
};

}  // namespace vintral
