#pragma once

#include "game/races/weekly/WeeklyRaceMainMenuFailView.h"

namespace vintral {

class VidEdudPopup;

/// The token race's stage-lost screen; a tap brings back the stage popup.
class VidEdudMainMenuFailView final : public WeeklyRaceMainMenuFailView {
public:
    static Ref<VidEdudMainMenuFailView> Build(Node& parent, Ref<VidEdudPopup> popup);

    Ref<VidEdudPopup> vidEdudPopup;

private:
    void OpenStagePopup() override;
};

}  // namespace vintral
