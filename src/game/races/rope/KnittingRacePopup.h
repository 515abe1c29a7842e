#pragma once

#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/weekly/WeeklyRacePopup.h"

namespace vintral {

class KnittingRaceMatchMakingView;

/// The rope race's stage popup. Its countdown is the main button's, which writes it while the popup is open.
class KnittingRacePopup final : public WeeklyRacePopup<KnittingRaceManager> {
public:
    static Ref<KnittingRacePopup> Build(Node& parent);

    Ref<KnittingRaceMatchMakingView> knittingRaceMatchMakingView;

private:
    std::string StageInfoText(const KnittingRaceStageConfig& next) const override;
    std::string NoInternetText() const override { return "You need an internet connection to enter Rope Race!"; }
    std::string RaceName() const override { return "Rope Race"; }
    std::string TimeText(TimeSpan remaining) const override;
    bool AreSlotsStacked() const override { return false; }
    bool ChecksConnectionFirst() const override { return true; }
    void OpenMatchMaking() override;
    void PlayStartFeel() override;
};

}  // namespace vintral
