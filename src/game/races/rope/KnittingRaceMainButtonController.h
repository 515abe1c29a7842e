#pragma once

#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/weekly/WeeklyRaceMainButton.h"

namespace vintral {

class KnittingRacePopup;
class KnittingRaceRunView;

/// The rope race's button in the home screen's left column. It counts down the week's window, for its label and for
/// the stage popup and the run view while they are open.
class KnittingRaceMainButtonController final : public WeeklyRaceMainButton<KnittingRaceManager> {
public:
    static Ref<KnittingRaceMainButtonController> Build(Node& parent, Ref<KnittingRacePopup> popup,
                                                       Ref<KnittingRaceRunView> runView);

    Ref<KnittingRacePopup> knittingRacePopup;
    Ref<KnittingRaceRunView> knittingRaceRunView;

private:
    void OnCreate() override;
    bool TryGetCountdown(TimeSpan& remaining) const override;
    void PassTimeText(const std::string& timeText) override;
    bool IsRunViewOpen() const override;
    void CloseRunView() override;
    void OpenRunView() override;
    void OpenPopup() override;
    void RefreshOpenPopup() override;
    std::string NoInternetText() const override { return "You need an internet connection to enter Rope Race!"; }
    std::string LastWeekPrizesText() const override { return "Your Rope Race prizes from last week have been added!"; }
    Routine TimerLoop() override;
};

}  // namespace vintral
