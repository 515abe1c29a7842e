#pragma once

#include "game/races/weekly/WeeklyRaceMatchMakingView.h"

namespace vintral {

class KnittingRaceRunView;

/// The rope race's matchmaking, between a start in the stage popup and the run view's first opening.
class KnittingRaceMatchMakingView final : public WeeklyRaceMatchMakingView {
public:
    static Ref<KnittingRaceMatchMakingView> Build(Node& parent);

    Ref<KnittingRaceRunView> knittingRaceRunView;

private:
    int CurrentStageId() const override;
    void OpenRunView() override;
};

}  // namespace vintral
