#pragma once

#include "game/races/weekly/WeeklyRaceMainMenuFailView.h"

namespace vintral {

class KnittingRacePopup;

/// The rope race's stage-lost screen; a tap brings back the stage popup.
class KnittingRaceMainMenuFailView final : public WeeklyRaceMainMenuFailView {
public:
    static Ref<KnittingRaceMainMenuFailView> Build(Node& parent, Ref<KnittingRacePopup> popup);

    Ref<KnittingRacePopup> knittingRacePopup;

private:
    void OpenStagePopup() override;
};

}  // namespace vintral
