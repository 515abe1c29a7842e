#pragma once

#include "game/races/weekly/WeeklyRaceMatchMakingView.h"

namespace vintral {

class VidEdudRunView;

/// The token race's matchmaking, between a start in the stage popup and the run view's first opening.
class VidEdudMatchMakingView final : public WeeklyRaceMatchMakingView {
public:
    static Ref<VidEdudMatchMakingView> Build(Node& parent);

    Ref<VidEdudRunView> vidEdudRunView;

private:
    int CurrentStageId() const override;
    void OpenRunView() override;
};

}  // namespace vintral
