#pragma once

#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/weekly/WeeklyRaceLockedButton.h"

namespace vintral {

/// Stands in the rope race's place while its week is open and the player has not reached its level.
class KnittingRaceLockedUIController final : public WeeklyRaceLockedButton<KnittingRaceManager> {
public:
    static Ref<KnittingRaceLockedUIController> Build(Node& parent);

private:
    void OnCreate() override;
    std::string ToastText(int unlockLevel) const override;
};

}  // namespace vintral
